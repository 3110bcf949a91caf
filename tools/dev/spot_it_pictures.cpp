/*
 * Makes the pictures and the page template for each spot-the-difference set from its 3D stage.
 * WriteSpotItPictures hands each set to WriteSet, which photographs the stage untouched, then once
 * for each change alone, to find by comparing pixels where that change shows. If every change is
 * visible and has a place of its own, all are applied together for a last picture, from which the
 * pieces are cut. The boxes found run in the same order as the set's changes, and that shared
 * index ties a piece to its object's name.
 */
#include "dev/spot_it_pictures.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "platform/gl/image.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace Dev {
namespace {

using namespace Engine;
using Kind = SpotItChangeKind;

/// Pixels that differ by less than this in every channel are the same.
constexpr int kSameColour = 10;
/// Taken round what changed.
constexpr int kPictureMargin = 4;
// Boxes are clamped to this size and the template's positions are reckoned from its middle, so it
// has to agree with the size of the captured pictures.
constexpr int kWidth = 1000;
constexpr int kHeight = 620;

// Edges are inclusive, so a box from 10 to 19 is 10 pixels wide. It starts inside out, which
// counts as empty and lets the first differing pixel set all four edges through min and max.
struct Box {
    int left = kWidth;
    int top = kHeight;
    int right = -1;
    int bottom = -1;

    bool IsEmpty() const { return right < left || bottom < top; }
    Box Grown(int by) const {
        // Clamped to the picture, so that Crop does not read outside it: edges 2 and 50 grown by 4
        // become 0 and 54.
        return {std::max(0, left - by), std::max(0, top - by), std::min(kWidth - 1, right + by),
                std::min(kHeight - 1, bottom + by)};
    }
    // The test for emptiness matters for Crowds: boxes apart on both axes give a negative width
    // and height, whose product would pass for a real area.
    int Area() const { return IsEmpty() ? 0 : (right - left + 1) * (bottom - top + 1); }
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    /// Two differences may touch, but each needs a place of its own: neither's middle in the other, and no more than
    /// a third of the smaller one shared.
    bool Crowds(const Box& other) const {
        const Box shared{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                         std::min(bottom, other.bottom)};
        // With areas of 3000 and 900, a shared 300 is still allowed, as 300 * 3 is not more than
        // 900, while 301 crowds.
        return Holds((other.left + other.right) / 2, (other.top + other.bottom) / 2) ||
               other.Holds((left + right) / 2, (top + bottom) / 2) ||
               shared.Area() * 3 > std::min(Area(), other.Area());
    }
};

// The smallest box round all the pixels that differ, so a change's shadow counts as well as the
// object. Both pictures must have the same size, as one index serves for both. Alpha, the fourth
// byte, is not compared.
Box Difference(const Platform::Image& a, const Platform::Image& b) {
    Box box;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
            bool differs = false;
            for (int c = 0; c < 3; ++c)
                differs = differs || std::abs(a.pixels[at + c] - b.pixels[at + c]) >= kSameColour;
            if (differs)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return box;
}

// The box must not be empty and must lie within the image. Rows are copied whole, four bytes to a
// pixel.
Platform::Image Crop(const Platform::Image& image, const Box& box) {
    Platform::Image crop{box.right - box.left + 1, box.bottom - box.top + 1, {}};
    for (int y = box.top; y <= box.bottom; ++y) {
        const auto row = image.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * image.width + box.left) * 4;
        crop.pixels.insert(crop.pixels.end(), row, row + static_cast<std::ptrdiff_t>(crop.width) * 4);
    }
    return crop;
}

/// Turns every colour of the object's meshes round the grey axis.
void Recolour(SceneObject& object, float degrees) {
    const float angle = glm::radians(degrees);
    const Vec3 axis = glm::normalize(Vec3(1));
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->GetMesh())
            continue;
        std::vector<MeshVertex> vertices = renderer->GetMesh()->Vertices();
        for (MeshVertex& vertex : vertices) {
            // Rodrigues' rotation about the line where red, green and blue are equal. Greys lie on
            // that line and stay as they are, so a grey object shows no change. At 120 degrees
            // pure red (1, 0, 0) becomes pure green (0, 1, 0).
            const Vec3 c = Vec3(vertex.color.r, vertex.color.g, vertex.color.b) / 255.0f;
            const Vec3 turned = c * std::cos(angle) + glm::cross(axis, c) * std::sin(angle) +
                                axis * glm::dot(axis, c) * (1 - std::cos(angle));
            vertex.color = ToColor32(Color(turned.x, turned.y, turned.z, vertex.color.a / 255.0f));
        }
        // A new mesh is set instead of changing the old one, which other renderers may share and
        // which Apply keeps for taking the change back.
        auto mesh = std::make_shared<Mesh>(renderer->GetMesh()->Name() + "_recoloured");
        mesh->Set(vertices, renderer->GetMesh()->Indices());
        renderer->SetMesh(std::move(mesh));
    }
}

/// Applies the change, and returns how to take it back.
std::function<void()> Apply(SceneObject& stage, const SpotItChange& change) {
    // Only the set's own things: their models have parts with names of their own.
    const Ref<SceneObject> object = stage.ChildCount() > 0 ? stage.Child(0).Find(change.object) : nullptr;
    if (!object)
        throw Error(Format("The set has no \"{0}\" to change", change.object));
    switch (change.kind) {
    // Remove expects an object that is switched on and Add one that is switched off, and their
    // undos set the opposite state without remembering the earlier one. An object already in the
    // wanted state makes no difference in the picture, which WriteSet reports.
    case Kind::Remove:
        object->SetActive(false);
        return [object] { object->SetActive(true); };
    case Kind::Add:
        object->SetActive(true);
        return [object] { object->SetActive(false); };
    case Kind::Move: {
        // The old position is kept and put back exactly, as subtracting the amount again could
        // leave a rounding error in the later pictures.
        const Vec3 before = object->LocalPosition();
        object->SetLocalPosition(before + change.amount);
        return [object, before] { object->SetLocalPosition(before); };
    }
    case Kind::Turn: {
        const Quat before = object->LocalRotation();
        // Multiplied from the left, so the turn is about the parent's upward axis, even if the
        // object itself is tilted. The amount's x alone is used.
        object->SetLocalRotation(AngleAxis(change.amount.x, kUp) * before);
        return [object, before] { object->SetLocalRotation(before); };
    }
    case Kind::Recolour: {
        // Has to be filled before Recolour runs, because that replaces the renderers' meshes.
        std::vector<std::pair<Ref<Renderer>, std::shared_ptr<Mesh>>> meshes;
        for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>())
            meshes.emplace_back(renderer, renderer->GetMesh());
        Recolour(*object, change.amount.x);
        return [meshes] {
            for (const auto& [renderer, mesh] : meshes)
                renderer->SetMesh(mesh);
        };
    }
    }
    return [] {};
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // One check after writing covers a failed opening too, since writing to a stream that is not
    // open sets its error state.
    std::ofstream file(path);
    file << text;
    if (!file)
        throw Error(Format("{0} cannot be written", path.string()));
}

// "TableNorthEast" becomes "table_north_east". Every capital but a leading one starts a new word.
// The casts are needed because these character functions are undefined for negative values.
std::string Snake(const std::string& name) {
    std::string snake;
    for (const char c : name) {
        if (std::isupper(static_cast<unsigned char>(c)) && !snake.empty())
            snake += '_';
        snake += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return snake;
}

// The stage is at hand just while TakeModelShot runs the callback, so the callback leaves its
// pictures and boxes in the locals here. Files are written after it has returned, so a set that
// fails a check leaves its earlier files untouched.
void WriteSet(const SpotItSet& set, const std::filesystem::path& content, Runtime& runtime, HeadlessHost& host,
              Platform::OffscreenRenderer& renderer) {
    ModelShot shot = set.shot;
    shot.addresses = {set.address};
    std::vector<Box> boxes;
    Platform::Image base;
    Platform::Image changed;
    std::string clashes;
    // What a change adds stands in the set from the start, switched off.
    shot.again = [&](SceneObject& stage, const std::function<Platform::Image()>& capture) {
        // Steam and smoke drift with the clock, and would differ between any two pictures.
        for (const Ref<ParticleSystem>& particles : stage.GetComponentsInChildren<ParticleSystem>())
            particles->Object().SetActive(false);
        base = capture();
        for (const SpotItChange& change : set.changes) {
            // Each change is measured alone against the same base and taken back at once, so that
            // its box holds no trace of the others.
            const auto undo = Apply(stage, change);
            const Platform::Image after = capture();
            const Box box = Difference(base, after);
            undo();
            if (box.IsEmpty())
                throw Error(Format("{0}: the change to \"{1}\" cannot be seen", set.address, change.object));
            const Box grown = box.Grown(kPictureMargin);
            // Meeting pairs are collected, not thrown at the first, so that one run names them
            // all. Index i serves both lists, as one box is added for each change.
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i].Crowds(grown))
                    clashes += Format("\n  \"{0}\" and \"{1}\" meet about ({2}, {3}) of the picture",
                                      set.changes[i].object, change.object, grown.left, grown.top);
            boxes.push_back(grown);
        }
        if (!clashes.empty())
            throw Error(Format("{0}: changes are seen in the same place:{1}", set.address, clashes));
        std::vector<std::function<void()>> undos;
        for (const SpotItChange& change : set.changes)
            undos.push_back(Apply(stage, change));
        // Taken with all the changes in place, so that two pieces whose boxes overlap show the
        // same pixels where they do.
        changed = capture();
    };
    TakeModelShot(shot, runtime, host, renderer);

    const std::filesystem::path sprites = content / "sprites" / "spot_it";
    std::filesystem::create_directories(sprites);
    base.WritePng((sprites / (set.key + ".png")).string());
    std::string source;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        // The name is made from the object's, so within a set each object can have one change: a
        // second would overwrite the first one's picture.
        const std::string file = Snake(set.changes[i].object);
        Crop(changed, box).WritePng((sprites / Format("{0}_{1}.png", set.key, file)).string());
        const int width = box.right - box.left + 1;
        const int height = box.bottom - box.top + 1;
        // Turns the box's middle from picture coordinates, from the top left with y down, into an
        // offset from the centre with y up. A box from (100, 50) to (199, 109) is 100 by 60 and
        // lands at (-350, 230).
        const float x = box.left + width / 2.0f - kWidth / 2.0f;
        const float y = kHeight / 2.0f - (box.top + height / 2.0f);
        source += Format("    <Image name=\"{0}\" sprite=\"spot_it/{1}_{2}\" size=\"{3} {4}\" pos=\"{5} {6}\" "
                         "raycastTarget=\"false\"/>\n",
                         set.changes[i].object, set.key, file, width, height, x, y);
    }
    // The part after the last slash, "Kitchen" for the first set. It names both the template file
    // and its root object.
    const std::string name = set.address.substr(set.address.rfind('/') + 1);
    WriteText(content / "templates" / "official_business" / "spot_it" / (name + ".xml"),
              Format("<!-- Written by gaolwick-dev spot-it from {0}. Above, as it stood this morning; below, as it is "
                     "now, with each of its {1} differences in \"Source\". -->\n"
                     "<Object name=\"SpotIt{2}\" size=\"{3} {4}\">\n"
                     "  <Image sprite=\"spot_it/{5}\" raycastTarget=\"false\"/>\n"
                     "  <Image name=\"Before\" sprite=\"spot_it/{5}\" size=\"{3} {4}\" pos=\"0 {6}\" "
                     "raycastTarget=\"false\"/>\n"
                     "  <Object name=\"Source\" anchor=\"stretch\">\n{7}  </Object>\n</Object>\n",
                     set.address, boxes.size(), name, kWidth, kHeight, set.key, kHeight + 20, source));
}

ModelShot Camera(Vec3 aim, float zoom, std::string clip = {}) {
    ModelShot shot;
    shot.clip = std::move(clip);
    shot.seconds = shot.clip.empty() ? 0 : 0.4f;
    shot.aim = aim;
    shot.zoom = zoom;
    shot.hour = 11;
    shot.background = Color(0.36f, 0.45f, 0.30f, 1);
    return shot;
}

} // namespace

// Built on the first call and kept, so the reference stays good. For Recolour the amount's x is an
// angle in degrees, for Move the whole amount is an offset, and Remove and Add need none. Object
// names must match the stage's, or Apply throws.
const std::vector<SpotItSet>& SpotItSets() {
    static const std::vector<SpotItSet> sets{
        {"kitchen",
         "official_business/spot_it_sets/Kitchen",
         Camera({0.1f, 0.6f, 0}, 3.1f, "Cook"),
         {{"Torch", Kind::Remove},
          {"Vat", Kind::Recolour, Vec3(70, 0, 0)},
          {"TorchEast", Kind::Remove},
          {"Board", Kind::Recolour, Vec3(80, 0, 0)},
          {"Timber", Kind::Recolour, Vec3(60, 0, 0)},
          {"Vegetables", Kind::Recolour, Vec3(120, 0, 0)},
          {"Cage", Kind::Add},
          {"Broom", Kind::Remove},
          {"Steamer", Kind::Recolour, Vec3(70, 0, 0)}}},
        {"canteen",
         "official_business/spot_it_sets/Canteen",
         Camera({0, 0.6f, -0.2f}, 4.4f, "Idle"),
         {{"Birdcage", Kind::Remove},
          {"Gong", Kind::Recolour, Vec3(90, 0, 0)},
          {"TableNorthEast", Kind::Move, Vec3(0, 0, -0.5f)},
          {"Torch", Kind::Remove},
          {"Meat", Kind::Recolour, Vec3(110, 0, 0)},
          {"Shrine", Kind::Turn, Vec3(180, 0, 0)},
          {"Plants", Kind::Remove},
          {"Window", Kind::Recolour, Vec3(80, 0, 0)},
          {"TableSouthEast", Kind::Recolour, Vec3(70, 0, 0)},
          {"Bucket", Kind::Add}}},
    };
    return sets;
}

void WriteSpotItPictures(const std::string& contentFolder, Runtime& runtime, HeadlessHost& host,
                         Platform::OffscreenRenderer& renderer) {
    // Sets are written in turn, and a throw ends the run: the files of the sets before it are
    // already renewed, those after it are not.
    for (const SpotItSet& set : SpotItSets())
        WriteSet(set, contentFolder, runtime, host, renderer);
}

} // namespace Dev
