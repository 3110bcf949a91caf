// A crowd character: a plain mesh that the shader moves through baked frames, so that all characters of one model cost
// one draw call. It does nothing by itself; its owner picks the clips and steps it. Children named "BoneSocket_" + a
// bone's name follow that bone, for props and effects to hang on, from the step after something hangs on them.
//
//     <Character asset="characters/Cook_Model" clips="characters/CharacterClips"/>
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Material;
class MeshRenderer;
class Template;
} // namespace Engine

namespace Gaolwick {

struct AnimClip;
class BakeAnimData;
struct CharacterAsset;

class Character final : public Engine::Component {
public:
    /// Null for a character that shows nothing.
    const std::shared_ptr<CharacterAsset>& Asset() const { return _characterAsset; }
    /// The clip goes on if the new asset has one of its name.
    void SetAsset(std::shared_ptr<CharacterAsset> asset);
    /// Keeps the clip and its time. A level that the asset lacks shows the nearest that it has. Until the clip is
    /// baked at the new level, the character goes on showing the nearest level at which it is.
    void SwitchLod(int lodIndex);

    /// Starts the clip from its beginning, even if it is playing. `loop` overrides the clip's own setting. An unknown
    /// name is logged as an error, and the other arguments then apply to the clip that goes on.
    void PlayAnim(std::string_view animNameOrAlias, std::optional<bool> loop = {}, float speed = 1,
                  bool resetTime = false);
    /// The same, but the clip that is playing goes on.
    void PlayAnimByIndex(int animClipIndex, std::optional<bool> loop = {}, float speed = 1, bool resetTime = false);
    void StopAnim() { ResetAnimState(); }

    /// Shows the frame of the present time, and then advances the time. A step of 0 holds the pose.
    void ManualUpdate(float deltaTime);

    /// Draws the character in another material that reads the animation texture as the crowd's does, with that
    /// `_Color`, such as the court's fade; null gives it back its own.
    void SetLook(std::shared_ptr<Engine::Material> look, const Engine::Color& color = {1, 1, 1, 1});

    /// Null when none is playing.
    const AnimClip* CurrentAnimClip() const;
    float AnimTime() const { return _time; }
    int AnimFrameIndex() const { return _frameIndex; }

    /// Begins reading the models of the template's characters on a worker, so that its first clone does not wait for
    /// the disk. Throws, as a clone would, for a template that does not fit.
    static void LoadAhead(const Engine::Template& prefab);

    void OnBuilt() override;
    void OnCreate() override;

private:
    struct BoneSocket {
        int boneIndex;
        Engine::Ref<Engine::SceneObject> object;
        /// The clip, or -1, and the frame whose pose it stands in; none before anything has hung on it.
        std::optional<std::pair<int, int>> shown;
    };

    Engine::MeshRenderer& Renderer();
    /// The level that was asked for, or the nearest that the asset has.
    int AskedLod() const;
    std::optional<int> FindClip(std::string_view nameOrAlias) const;
    void SetPlayback(std::optional<bool> loop, float speed, bool resetTime);
    void ResetAnimState();
    void SetCurrentAnimClipIndex(int index);
    void UpdateAnim(float deltaTime);
    void UpdateMesh();
    /// Shows the asked level if the clip is baked there, and if not the nearest level at which it is: its mesh, its
    /// range and their material.
    void ShowNearestBakedLod();
    void UpdateMaterial();
    void UpdateGpuAnimState();
    /// Clears the renderer's values, but for the look's colour.
    void ClearValues();
    void InitBoneSocket();
    void PlaceBoneSockets();

    // What a step reads of each character comes first and together, so that stepping a crowd reads few places in
    // each; names, the look and the clips' addresses, read when something changes, come after.
    std::shared_ptr<CharacterAsset> _characterAsset;
    /// The clip's bake at the asked level, and the one that is shown, which is another level's while that is baking.
    std::shared_ptr<BakeAnimData> _currentBakeAnimData;
    std::shared_ptr<BakeAnimData> _shownBakeAnimData;
    std::optional<int> _currentAnimClipIndex;
    std::optional<bool> _loop;
    /// Whether the renderer's values point into a ready bake.
    bool _showsBake = false;
    bool _needUpdateGpuAnimState = false;
    float _speed = 1;
    float _time = 0;
    int _frameIndex = 0;
    int _shownLod = 0;
    /// `SceneObject::ChildrenAdded` when the sockets were last found empty; none while one may hold something.
    std::optional<std::uint64_t> _socketsEmptyAt;
    std::vector<BoneSocket> _boneSockets;
    Engine::Ref<Engine::MeshRenderer> _renderer;
    int _currentLod = 0;
    bool _init = false;

    /// The addresses of the model, and of the model with the clips if that is another.
    std::string _asset;
    std::string _clips;
    std::shared_ptr<Engine::Material> _look;
    Engine::Color _lookColor{1, 1, 1, 1};
    std::string _targetAnimNameOrAlias;

    FIELDS(_asset, _clips)
};

} // namespace Gaolwick
