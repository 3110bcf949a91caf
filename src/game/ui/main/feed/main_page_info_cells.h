// The rows of the main page's feed, one class for each kind of line.
#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/framework/messages/main_page_info.h"

namespace Gaolwick {

/// Game minutes until the carriage is due; negative once that minute has passed.
int MinutesLeft(const MainPagePrisonInData& arrival);

class MainPageInfoCellBase : public Engine::ListCell {
public:
    void SetData(std::shared_ptr<MainPageInfoDataBase> data);

    void OnUpdate() override;

protected:
    virtual void UpdateUI() = 0;
    /// The line, if it is of that class.
    template <class Data>
    const Data* DataAs() const {
        return dynamic_cast<const Data*>(_data.get());
    }

private:
    void UpdateAlpha();

    std::shared_ptr<MainPageInfoDataBase> _data;
};

class MainPageResourceCell : public MainPageInfoCellBase {
    void UpdateUI() override;

    Engine::Ref<Engine::Text> _numberText;
    Engine::Ref<Engine::Text> _mainText;
    Engine::Ref<Engine::Image> _bg;
    Engine::Sprite _greenBG;
    Engine::Sprite _redBG;

    FIELDS(_numberText, _mainText, _bg, _greenBG, _redBG)
};

class MainPageExpCell : public MainPageInfoCellBase {
    void UpdateUI() override;

    Engine::Ref<Engine::Text> _numberText;

    FIELDS(_numberText)
};

/// Counts down to the next carriage.
class MainPagePrisonCell : public MainPageInfoCellBase {
    void UpdateUI() override;
    void OnUpdate() override;
    void ShowCountdown();

    Engine::Ref<Engine::Text> _mainText;
    Engine::Ref<Engine::Text> _timeText;

    FIELDS(_mainText, _timeText)
};

class MainPagePrisonReleaseCell : public MainPageInfoCellBase {
    void UpdateUI() override { _mainText->SetTerm("ui_prisoner_out"); }

    Engine::Ref<Engine::Text> _mainText;

    FIELDS(_mainText)
};

class MainPageTextCell : public MainPageInfoCellBase {
    void UpdateUI() override;

    Engine::Ref<Engine::Text> _mainText;

    FIELDS(_mainText)
};

} // namespace Gaolwick
