#include "game/presentation/crowd/character.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "game/presentation/crowd/character_asset.h"
#include "game/presentation/crowd/crowd_materials.h"

#include <cmath>

namespace Gaolwick {

using namespace Engine;

namespace {

/// The texel at which the shown frame starts, the bounds of the stored positions, and 1: all that the shader needs of
/// the baked frames, in one value, which each draw looks up for each character.
constexpr PropertyId kAnimState = "_AnimState";
constexpr PropertyId kColor = "_Color";

/// The bones of one frame at the finest level, or none if the clip's data is faulty, which its bake has reported.
std::span<const Mat4> BonesOf(const AnimClip& clip, int frame, int boneCount) {
    if (clip.LodAnimFrames.empty() || clip.LodAnimFrames.front()->IsDamaged() || boneCount <= 0)
        return {};
    const std::span<const Mat4> frames = clip.LodAnimFrames.front()->Frames();
    const std::size_t first = static_cast<std::size_t>(frame) * boneCount;
    return first + boneCount <= frames.size() ? frames.subspan(first, boneCount) : frames.first(0);
}

void Place(SceneObject& object, const Mat4& matrix) {
    object.SetLocalPosition(Vec3(matrix[3]));
    object.SetLocalRotation(RotationOf(matrix));
}

} // namespace

REGISTER_COMPONENT(Character);

void Character::SetAsset(std::shared_ptr<CharacterAsset> asset) {
    if (asset && asset->SkinnedMeshLodList.empty())
        throw Error("The crowd character '" + asset->Name + "' has no mesh");
    _characterAsset = std::move(asset);
    // The clip's index and the sockets' bones were those of the old asset.
    _currentAnimClipIndex.reset();
    _currentBakeAnimData.reset();
    InitBoneSocket();
    UpdateMesh();
}

void Character::SwitchLod(int lodIndex) {
    if (std::exchange(_currentLod, lodIndex) != lodIndex && _init)
        UpdateMesh();
}

void Character::PlayAnim(std::string_view animNameOrAlias, std::optional<bool> loop, float speed, bool resetTime) {
    if (!_characterAsset)
        return;
    SetPlayback(loop, speed, resetTime);
    const std::optional<int> index = FindClip(animNameOrAlias);
    if (!index) {
        Log::Error(Format("Asset:{0} 找不到动画:{1}", _characterAsset->Name, animNameOrAlias));
        return;
    }
    _time = 0;
    _targetAnimNameOrAlias = animNameOrAlias;
    SetCurrentAnimClipIndex(*index);
}

void Character::PlayAnimByIndex(int animClipIndex, std::optional<bool> loop, float speed, bool resetTime) {
    if (!_characterAsset)
        return;
    SetPlayback(loop, speed, resetTime);
    if (animClipIndex == _currentAnimClipIndex)
        return;
    if (animClipIndex < 0 || animClipIndex >= std::ssize(_characterAsset->AnimClips)) {
        Log::Error(Format("Asset:{0} 找不到动画下标:{1}", _characterAsset->Name, animClipIndex));
        return;
    }
    _time = 0;
    SetCurrentAnimClipIndex(animClipIndex);
    _targetAnimNameOrAlias = CurrentAnimClip()->Name;
}

void Character::ManualUpdate(float deltaTime) {
    // A bake that has become ready since the last step is shown from this one on.
    if ((!_showsBake || _shownBakeAnimData != _currentBakeAnimData) && _currentBakeAnimData &&
        _currentBakeAnimData->Ready()) {
        if (_shownBakeAnimData != _currentBakeAnimData)
            ShowNearestBakedLod();
        _needUpdateGpuAnimState = true;
    }
    UpdateAnim(deltaTime);
    UpdateGpuAnimState();
    PlaceBoneSockets();
}

void Character::SetLook(std::shared_ptr<Material> look, const Color& color) {
    _lookColor = color;
    if (std::exchange(_look, std::move(look)) != _look) {
        UpdateMaterial();
        // The new material starts with no values, and is drawn before the next step.
        UpdateGpuAnimState();
    }
    if (_look)
        Renderer().Properties().SetColor(kColor, _lookColor);
}

const AnimClip* Character::CurrentAnimClip() const {
    return _currentAnimClipIndex ? &_characterAsset->AnimClips[*_currentAnimClipIndex] : nullptr;
}

void Character::LoadAhead(const Engine::Template& prefab) {
    for (const std::unique_ptr<Character>& character : Engine::ReadAhead<Character>(prefab))
        if (!character->_asset.empty()) {
            Engine::Model::LoadAhead(character->_asset);
            if (!character->_clips.empty())
                Engine::Model::LoadAhead(character->_clips);
        }
}

void Character::OnBuilt() {
    if (!_asset.empty())
        _characterAsset = CharacterAsset::Load(_asset, _clips);
}

void Character::OnCreate() {
    ResetAnimState();
    SetAsset(_characterAsset);
    _init = true;
}

MeshRenderer& Character::Renderer() {
    if (!_renderer)
        _renderer = Object().GetOrAddComponent<MeshRenderer>();
    return *_renderer;
}

int Character::AskedLod() const {
    return std::clamp(_currentLod, 0, static_cast<int>(_characterAsset->SkinnedMeshLodList.size()) - 1);
}

std::optional<int> Character::FindClip(std::string_view nameOrAlias) const {
    const std::optional<int> byAlias = _characterAsset->GetAnimClipIndexByAlias(nameOrAlias);
    return byAlias ? byAlias : _characterAsset->GetAnimClipIndex(nameOrAlias);
}

void Character::SetPlayback(std::optional<bool> loop, float speed, bool resetTime) {
    _loop = loop;
    _speed = speed;
    if (resetTime)
        _time = 0;
}

void Character::ResetAnimState() {
    _currentAnimClipIndex.reset();
    _currentBakeAnimData.reset();
    _targetAnimNameOrAlias.clear();
    _frameIndex = 0;
    SetPlayback(std::nullopt, 1, true);
    ShowNearestBakedLod();
}

void Character::SetCurrentAnimClipIndex(int index) {
    _currentBakeAnimData = _characterAsset->GetBakeAnimData(index, AskedLod());
    _currentAnimClipIndex = index;
    // The frame that was shown may lie beyond the end of this clip.
    _frameIndex = std::max(0, std::min(_frameIndex, CurrentAnimClip()->FrameCount - 1));
    // The shader must learn of the new range even if the frame's number never changes, as in a clip of one frame.
    _needUpdateGpuAnimState = true;
    ShowNearestBakedLod();
}

void Character::ShowNearestBakedLod() {
    int lod = _characterAsset ? AskedLod() : 0;
    _shownBakeAnimData = _currentBakeAnimData;
    if (_currentAnimClipIndex && !_currentBakeAnimData->Ready())
        if (const std::optional<int> baked = _characterAsset->NearestBakedLod(*_currentAnimClipIndex, lod)) {
            lod = *baked;
            _shownBakeAnimData = CurrentAnimClip()->LodAnimDataList[lod];
        }
    _shownLod = lod;
    std::shared_ptr<Mesh> mesh = _characterAsset ? _characterAsset->SkinnedMeshLodList[lod].StaticMesh : nullptr;
    if (Renderer().GetMesh() != mesh)
        Renderer().SetMesh(std::move(mesh));
    UpdateMaterial();
}

void Character::UpdateAnim(float deltaTime) {
    const AnimClip* clip = CurrentAnimClip();
    if (!clip)
        return;
    const int frame = std::max(0, std::min(FloorToInt(_time * clip->FrameRate), clip->FrameCount - 1));
    _needUpdateGpuAnimState |= std::exchange(_frameIndex, frame) != frame;

    _time += deltaTime * _speed;
    const bool wraps = _loop.value_or(clip->IsLoop) && clip->Length > 0;
    _time = wraps ? std::fmod(_time, clip->Length) : glm::clamp(_time, 0.0f, clip->Length);
}

void Character::UpdateMesh() {
    const bool hasTarget = _characterAsset && !_targetAnimNameOrAlias.empty();
    if (const std::optional<int> index = hasTarget ? FindClip(_targetAnimNameOrAlias) : std::nullopt)
        SetCurrentAnimClipIndex(*index);
    else
        ResetAnimState();
    _needUpdateGpuAnimState = true;
    UpdateGpuAnimState();
}

void Character::UpdateMaterial() {
    MeshRenderer& renderer = Renderer();
    std::shared_ptr<Material> material;
    if (_characterAsset && _characterAsset->Material) {
        const AnimTexture* target = _shownBakeAnimData ? _shownBakeAnimData->TargetAnimTexture() : nullptr;
        material = GetCrowdMaterial(renderer.GetMesh(), _look ? _look : _characterAsset->Material,
                                    target ? target->Texture() : nullptr);
    }
    if (material == renderer.GetMaterial())
        return;
    renderer.SetMaterial(std::move(material));
    // The values point into the old material's texture, and may be drawn before the next step.
    ClearValues();
    _needUpdateGpuAnimState = true;
}

void Character::ClearValues() {
    PropertyBlock& values = Renderer().Properties();
    values.Clear();
    if (_look)
        values.SetColor(kColor, _lookColor);
}

void Character::UpdateGpuAnimState() {
    if (!std::exchange(_needUpdateGpuAnimState, false))
        return;

    PropertyBlock& values = Renderer().Properties();
    _showsBake = _shownBakeAnimData && _shownBakeAnimData->Ready();
    if (!_showsBake) {
        ClearValues();
        return;
    }
    const CharacterLodData& lod = _characterAsset->SkinnedMeshLodList[_shownLod];
    const TexelPos start = _shownBakeAnimData->StartPos();
    // A float holds it exactly, as a texture has fewer than 2^24 texels.
    const int first = start.x + AnimTexture::kSide * start.y + _frameIndex * lod.StaticMesh->VertexCount();
    values.SetVector(kAnimState, Vec4(static_cast<float>(first), lod.MinMaxBonePosBounds, 1));
}

void Character::InitBoneSocket() {
    const std::vector<BoneSocket> earlier = std::exchange(_boneSockets, {});
    _socketsEmptyAt.reset();
    if (!_characterAsset)
        return;
    for (const std::string& bone : _characterAsset->ExportBoneNames) {
        const std::optional<int> index = _characterAsset->FindBoneIndex(bone);
        if (!index)
            continue;
        const std::string name = "BoneSocket_" + bone;
        const Ref<SceneObject> existing = Object().Find(name);
        _boneSockets.push_back({*index, existing ? existing : SceneObject::Create(name, Object())});
        _boneSockets.back().object->SetActive(true);
    }
    for (const BoneSocket& socket : earlier)
        if (socket.object && std::ranges::count(_boneSockets, socket.object, &BoneSocket::object) == 0)
            socket.object->SetActive(false);
}

// Nothing reads a socket but what hangs on it, and most hold nothing, so they are left where they are until they do.
// Sockets that held nothing go on holding nothing until some object somewhere that held nothing is given a child,
// which most frames give none, so until then they are not read at all.
void Character::PlaceBoneSockets() {
    const std::uint64_t childrenAdded = SceneObject::ChildrenAdded();
    if (_socketsEmptyAt == childrenAdded)
        return;
    const std::pair<int, int> shown(_currentAnimClipIndex.value_or(-1), _frameIndex);
    std::optional<std::span<const Mat4>> bones;
    bool mayHold = false;
    for (BoneSocket& socket : _boneSockets) {
        // The frame first, as it is the socket's own: its object lies elsewhere in memory.
        if (socket.shown == shown) {
            mayHold = true;
            continue;
        }
        SceneObject* const object = socket.object.Get();
        if (!object || object->ChildCount() == 0)
            continue;
        mayHold = true;
        const CharacterLodData& finest = _characterAsset->SkinnedMeshLodList.front();
        if (!bones) {
            const AnimClip* clip = CurrentAnimClip();
            bones = clip ? BonesOf(*clip, _frameIndex, finest.BoneCount) : std::span<const Mat4>();
        }
        if (socket.boneIndex < std::ssize(*bones))
            Place(*object, (*bones)[socket.boneIndex]);
        else if (socket.boneIndex < std::ssize(finest.BindPoses))
            Place(*object, Inverse(finest.BindPoses[socket.boneIndex]));
        socket.shown = shown;
    }
    _socketsEmptyAt = mayHold ? std::nullopt : std::optional(childrenAdded);
}

} // namespace Gaolwick
