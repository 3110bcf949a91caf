// A label whose number rolls towards a target, by a share of the remaining distance in each frame.
#pragma once

#include "engine/ui/text.h"

namespace Gaolwick {

/// Normal is "1234567" and MoneyNoSymbol "1,234,567". Gold is like that but "12.35M" from ten million on. Diamond is
/// plain, then "12.34K" from ten thousand and "2.50M" from a million.
DESCRIBED_ENUM(NumberFormat, Normal, Gold, Diamond, MoneyNoSymbol);

std::string FormatNumber(long long value, NumberFormat format);

class OrlaineNumberRoller : public Engine::Component {
public:
    using Format = NumberFormat;

    double add = 0.1;
    Format format = Format::Normal;
    /// The label on its own object, unless the template names another.
    Engine::MaybeRef<Engine::Text> text;

    /// Shows the number at once.
    void SetNum(long long value);
    void SetTarget(long long value) { _target = value; }
    long long Target() const { return _target; }

    void OnBuilt() override;
    void OnUpdate() override;

private:
    void NumToText(long long value) { text->SetText(FormatNumber(value, format)); }

    double _num = 0;
    long long _target = 0;

    FIELDS(add, format, text)
};

} // namespace Gaolwick
