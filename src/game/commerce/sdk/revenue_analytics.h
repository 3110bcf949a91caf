// The reports about money earned, which go straight to the host's analytics library. All amounts are US dollars.
// What must be sent only once, and what has not been sent yet, is remembered in the account.
#pragma once

namespace Gaolwick::RevenueAnalytics {

/// For each gain, from an ad or a purchase, after the account's totals have taken it. A failure is logged.
void CheckAllRevenue(double revenue);

/// Pools the revenue of one ad, and reports the first day's steps.
void ReportAdRevenue(double revenue);

/// The events of one impression, with a pool of their own that outlasts a new game.
void ReportImpression(double revenue);

} // namespace Gaolwick::RevenueAnalytics
