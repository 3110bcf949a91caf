// A scroll view that has cells only for the entries in sight, and reuses them. Cells may be of several kinds.
//
//     int GetNumberOfCells() override { return int(_quests.size()); }
//     float GetCellViewSize(int) override { return _list->SizeOf(_rowTemplate); }
//     Ref<ListCell> GetCellView(int index) override {
//         const Ref<QuestCell> cell = _list->TakeCell<QuestCell>(_rowTemplate);
//         cell->Show(_quests[index]);
//         return cell;
//     }
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

/// Base of the component on a cell's root.
class ListCell : public UiComponent {
public:
    /// The entry that it shows; -1 while it waits to be used again.
    int DataIndex() const { return _dataIndex; }
    /// Called by `RecyclingList::RefreshActiveCells`.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;
    int _dataIndex = -1;
    std::size_t _kind = 0;
};

class ListSource {
public:
    virtual int GetNumberOfCells() = 0;
    /// The height of the entry, or in a horizontal list its width.
    virtual float GetCellViewSize(int index) = 0;
    /// A cell from `RecyclingList::TakeCell`, filled with the entry.
    virtual Ref<ListCell> GetCellView(int index) = 0;

protected:
    ~ListSource() = default;
};

/// What cells are cloned from: a template, or an inactive sample within the page.
struct CellKind {
    CellKind(Template cellTemplate) : source(std::move(cellTemplate)) {}
    CellKind(Ref<SceneObject> cellSample) : sample(cellSample) {}
    template <std::derived_from<Component> T>
    CellKind(const Ref<T>& cellSample) : sample(cellSample->Object()) {}

    bool operator==(const CellKind& other) const { return source == other.source && sample == other.sample; }

    Template source;
    Ref<SceneObject> sample;
};

class RecyclingList : public ScrollView {
public:
    /// `source` is a component, or another `Referable`, that implements `ListSource`. Nothing is asked until a reload.
    template <class T>
    void SetSource(T* source) {
        _source = source;
        _sourceOwner = source;
    }

    /// Asks for everything anew and goes to that normalised position. The cells in sight exist when it returns.
    void ReloadData(float normalizedPosition = 0);
    void ReloadKeepingPosition();
    void RefreshActiveCells();

    /// Brings the entry to the start of the view, or as near as the list's end allows.
    void JumpToDataIndex(int index, float seconds = 0, Ease ease = Ease::Linear);

    int NumberOfCells() const { return static_cast<int>(_entries.size()); }
    /// Empty when the entry is out of sight.
    Ref<ListCell> CellAt(int index) const;
    /// In the order of their entries.
    std::vector<Ref<ListCell>> ActiveCells() const;

    /// An active cell of that kind, reused or new. For `GetCellView` only.
    template <class T = ListCell>
    Ref<T> TakeCell(const CellKind& kind) {
        return TakeAnyCell(kind).template As<T>();
    }
    /// The authored length of such a cell along the list.
    float SizeOf(const CellKind& kind);

    /// Both take effect with the next reload.
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { _padding = padding; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    void OnLateUpdate() override;

protected:
    void OnMoved() override { ShowVisibleCells(); }

private:
    struct Entry {
        float start;
        float length;
    };
    struct Pool {
        CellKind kind;
        float cellLength = 0;
        std::vector<Ref<ListCell>> spare{};
    };

    void ReadEntries();
    Pool& PoolOf(const CellKind& kind);
    Ref<ListCell> MakeCell(const CellKind& kind, std::size_t poolIndex);
    void Place(const ListCell& cell) const;
    Ref<ListCell> TakeAnyCell(const CellKind& kind);
    void Recycle(const Ref<ListCell>& cell);
    void ShowVisibleCells();
    void ShowCell(int index);

    Insets _padding;
    float _spacing = 0;

    ListSource* _source = nullptr;
    Ref<const Referable> _sourceOwner;
    std::vector<Entry> _entries;
    std::vector<Pool> _pools;
    std::vector<Ref<ListCell>> _active;
    /// The entry that the source is being asked for, or -1.
    int _filling = -1;
    /// The size of the content when the cells were last placed.
    Vec2 _placedFor{0};

    DERIVED_FIELDS(ScrollView, _padding, _spacing)
};

} // namespace Engine
