// Every text, picture, sound and template loads, and names only what exists.
#include "dev/check/check.h"

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/model.h"
#include "engine/scene/element.h"
#include "engine/scene/template.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_page.h"

#include <set>

namespace Dev {
namespace {

namespace Assets = Engine::Assets;
using Gaolwick::UILayerType;

/// The arguments that a text takes, such as {0} and {1}.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> digits;
    // Keeps just the character after each brace, so order and repeats don't count: "{1} of {0},
    // {1}" gives 0 and 1. A brace that ends the text has nothing after it and stops the loop.
    for (std::size_t at = text.find('{'); at != text.npos && at + 1 < text.size(); at = text.find('{', at + 1))
        digits.insert(text[at + 1]);
    return digits;
}

// Adds the resolved path of each Include in this element and, by recursion, below it. An address
// that Find can't resolve is passed over here. Included files aren't opened: CheckTemplates calls
// this for every file in turn, which covers nested includes.
void CollectIncludes(const Engine::Element& element, std::set<std::string>& paths) {
    if (const std::string* address = element.tag == "Include" ? element.Find("template") : nullptr)
        if (const std::optional<std::string> path = Assets::Find(*address, {".xml"}))
            paths.insert(*path);
    for (const Engine::Element& child : element.children)
        CollectIncludes(child, paths);
}

using PageLayers = Engine::OrderedMap<std::string, UILayerType>;

void CheckTemplate(Faults& faults, const std::string& path, PageLayers& layers) {
    const Engine::Ref<Engine::SceneObject> root = Engine::Instantiate(path, {}, Engine::Activation::Inactive);
    // The root was made inactive, so the search has to take in inactive objects to reach its
    // texts.
    for (const Engine::Ref<Engine::Text>& text :
         root->GetComponentsInChildren<Engine::Text>(Engine::Search::IncludeInactive))
        if (!text->Term().empty())
            faults.ExpectTerm(path + ", " + text->Object().Name(), text->Term());
    // The key is the bare file name, as CheckPageLayers looks it up: "ui/UI_TipsPage.xml" becomes
    // "UI_TipsPage.xml". A path without a slash stays whole, since npos + 1 wraps to 0. Of two
    // pages with the same file name, the later one checked wins.
    if (const auto page = root->GetComponent<Gaolwick::UIPage>())
        layers[path.substr(path.rfind('/') + 1)] = page->Layer;
    root->DestroyNow();
}

/// A page's layer decides what it closes and what it blocks.
void CheckPageLayers(Faults& faults, const PageLayers& layers) {
    auto fileOf = [](std::string_view page) { return "UI_" + std::string(page) + ".xml"; };
    const std::pair<const char*, UILayerType> fixed[] = {{"MainPage", UILayerType::Panel},
                                                         {"MainInfoBarPage", UILayerType::Panel},
                                                         {"RebellionSettlementWindow", UILayerType::Popup},
                                                         {"RebellionFailureWindow", UILayerType::Popup}};
    // A page that no template supplied fails here too, and Contains comes first so that At is
    // asked only for a page that is there.
    for (const auto& [page, layer] : fixed)
        faults.Expect(layers.Contains(fileOf(page)) && layers.At(fileOf(page)) == layer, fileOf(page), "must be a {0}",
                      Engine::EnumName(layer));

    // Each pair names the page that must be able to open on top, then the one beneath it.
    const std::pair<const char*, const char*> stacked[] = {{"TortureInstrumentPage", "PenaltyPage"},
                                                           {"PenaltyPage", "PrisonEventPage"},
                                                           {"TipsPage", "PrisonersPage"},
                                                           {"TipsPage", "OccupationPanel"},
                                                           {"LanguagePage", "SettingsPage"},
                                                           {"OfficerLevelUpPage", "OfficerPage"}};
    for (const auto& [upper, lower] : stacked) {
        const UILayerType* over = layers.Find(fileOf(upper));
        const UILayerType* under = layers.Find(fileOf(lower));
        // Rests on the order of the enumerators in UILayerType: a greater layer stands over a
        // lesser one. Equal layers pass as well, except for two of Window. A page missing from the
        // table leaves a null pointer and fails the pair.
        const bool standsOver = over && under && (*over > *under || (*over == *under && *over != UILayerType::Window));
        faults.Expect(standsOver, fileOf(upper), "must be able to stand over {0}", lower);
    }
}

// Works in two passes, because a fragment may be listed before the file that includes it: every
// file is read and its includes gathered before any root is instantiated.
void CheckTemplates(Faults& faults) {
    std::vector<std::string> roots;
    std::set<std::string> fragments;
    for (const std::string& path : Assets::List("", ".xml")) {
        faults.Try(path, [&] {
            const Engine::Element root = Engine::ReadXml(path);
            CollectIncludes(root, fragments);
            // Scenes are preloaded instead of instantiated, and styles are only read. A file whose
            // reading throws never gets this far, so the second pass doesn't try it again.
            if (root.tag == "Scene")
                Engine::Template(path).Preload();
            else if (!path.starts_with("styles/"))
                roots.push_back(path);
        });
    }
    // A template that others include may refer to their objects, so it is checked as a part of them.
    PageLayers layers;
    for (const std::string& path : roots)
        if (!fragments.contains(path))
            faults.Try(path, [&] { CheckTemplate(faults, path, layers); });
    // Has to follow the loop above, which fills in the layers.
    CheckPageLayers(faults, layers);
    for (const std::string& address : Engine::MentionedTemplates())
        faults.ExpectTemplate("A template or a configuration asset", address);
}

} // namespace

void CheckTexts(Faults& faults) {
    const Gaolwick::Loc::TermTable english = Gaolwick::Loc::ReadTerms("en");
    const Gaolwick::Loc::TermTable chinese = Gaolwick::Loc::ReadTerms("zh");
    // Walks only the terms of the first table, hence the two calls below: a term found in just one
    // language shows up when that language comes first.
    auto check = [&faults](std::string_view folder, const auto& terms, std::string_view otherFolder,
                           const auto& others) {
        for (const auto& [term, text] : terms) {
            const std::string where = Engine::Format("texts/{0}, {1}", folder, term);
            const std::string* other = others.Find(term);
            faults.Expect(other != nullptr, where, "texts/{0} lacks it", otherFolder);
            // A missing term passes here, as it already has its fault from the line above, and the
            // test also guards the dereference.
            faults.Expect(!other || PlaceholdersOf(*other) == PlaceholdersOf(text), where,
                          "texts/{0} has other placeholders", otherFolder);
            const std::string missing = Engine::MissingGlyphs(text);
            faults.Expect(missing.empty(), where, "the font lacks {0}", missing);
        }
    };
    check("en", english, "zh", chinese);
    check("zh", chinese, "en", english);
}

void CheckAssets(Faults& faults) {
    constexpr int kTrialSize = 8;
    // Pictures are drawn as well as loaded, at a mere 8 by 8, so that faults in rasterising show
    // too. Each file has its own Try, which ties a fault to its path.
    for (const char* extension : {".svg", ".png"})
        for (const std::string& path : Assets::List("", extension))
            faults.Try(path, [&] { Engine::Sprite::Load(path).Rasterise(kTrialSize, kTrialSize); });
    for (const std::string& path : Assets::List("", ".wav"))
        faults.Try(path, [&] { Engine::AudioClip::Load(path); });
    for (const std::string& path : Assets::List("", ".glb"))
        faults.Try(path, [&] { Engine::Model::Load(path); });
    // The instances are asked for only to make them load, and what they return is dropped.
    faults.Try("config/AppConfig.json", [] { Gaolwick::AppConfig::Instance(); });
    faults.Try("config/AudioConfig.json", [] { Gaolwick::AudioConfig::Instance(); });
    faults.Try("config/UIConfig.json", [] { Gaolwick::UIConfig::Instance(); });
    CheckTemplates(faults);
}

} // namespace Dev
