// Messages about hiring, dismissing and the working day.
#pragma once

#include "engine/core/message.h"

namespace Gaolwick::Messages {

// None of these messages carries an argument, so a listener learns only that something changed and
// has to look up the staff itself.
inline constexpr Engine::Message<> OnJailerRecruit{"OnJailerRecruit"};
inline constexpr Engine::Message<> OnJailerLayoff{"OnJailerLayoff"};
inline constexpr Engine::Message<> OnCookRecruit{"OnCookRecruit"};
inline constexpr Engine::Message<> OnCookLayoff{"OnCookLayoff"};
inline constexpr Engine::Message<> OnDoctorRecruit{"OnDoctorRecruit"};
inline constexpr Engine::Message<> OnDoctorLayoff{"OnDoctorLayoff"};
inline constexpr Engine::Message<> OnFactutomRecruit{"OnFactutomRecruit"};
inline constexpr Engine::Message<> OnFactutomLayoff{"OnFactutomLayoff"};
// Also without an argument: it does not say whose schedule changed, or to what.
inline constexpr Engine::Message<> OnFactotumScheduleChange{"OnFactotumScheduleChange"};

} // namespace Gaolwick::Messages
