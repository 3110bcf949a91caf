/*
 * Turns template files into object plans, with styles, parameters, constants and includes already
 * resolved. PlanOf finds the file for an address and hands its root to a Planner, which recurses
 * through the elements; an include gets a planner of its own, one level deeper, whose plan then
 * becomes the base of the including object. Planners share one Library for the run, which caches
 * parsed files, finished plans and field names. Mistakes in a file are thrown as errors that begin
 * with the source of the element.
 */
#include "engine/scene/plan.h"

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/scene/element.h"

#include <map>

namespace Engine {
namespace Detail {
namespace {

using Attributes = std::vector<Element::Attribute>;
using Variables = std::map<std::string, std::string, std::less<>>;

/// Takes the attributes that an object's own component does not know.
constexpr std::string_view kImplicitComponent = "RectTransform";
constexpr int kMaxIncludeDepth = 24;

// A static inside the function, because importers are registered by static initialisers, which may
// run before those of this file. The keys are views, so the text of an extension must outlive the
// map, as a literal does.
std::map<std::string_view, TemplateImporter>& Importers() {
    static std::map<std::string_view, TemplateImporter> importers;
    return importers;
}

template <class... Args>
[[noreturn]] void Refuse(const Element& element, std::string_view pattern, const Args&... args) {
    // The source is joined on after formatting, so braces in a path are not taken for
    // placeholders.
    throw Error(element.source + ": " + Format(pattern, args...));
}

const std::string& Require(const Element& element, std::string_view attribute) {
    const std::string* value = element.Find(attribute);
    if (!value)
        Refuse(element, "<{0}> needs a \"{1}\"", element.tag, attribute);
    return *value;
}

/// What is read once for each run.
struct Library {
    // Entries of a std::map stay where they are when others are added. The references that File
    // and PlanOf return, and the pointers in plansByAddress, rely on that.
    std::map<std::string, Element> files;
    std::map<std::string, ObjectPlan> plansByPath;
    std::map<std::string, const ObjectPlan*, std::less<>> plansByAddress;
    std::map<const ComponentType*, std::vector<std::string_view>> fieldNames;
    std::map<std::string, Attributes, std::less<>> styles;
    Variables constants;

    Library() {
        for (const std::string& path : Assets::List("styles", ".xml"))
            for (const Element& entry : ReadXml(path).children)
                AddStyleEntry(entry);
    }

    void AddStyleEntry(const Element& entry) {
        const std::string& name = Require(entry, "name");
        Attributes attributes = entry.attributes;
        // Left in, the style's name would be handed on as an attribute and rename the objects that
        // use the style.
        std::erase_if(attributes, [](const Element::Attribute& a) { return a.name == "name"; });
        if (entry.tag != "Define" && entry.tag != "Style")
            Refuse(entry, "a style sheet holds only <Style> and <Define>");
        // Constants and styles are kept apart, so one of each may share a name. A second of the
        // same kind is refused, not merged.
        const bool isNew = entry.tag == "Define" ? constants.emplace(name, Require(entry, "value")).second
                                                 : styles.emplace(name, std::move(attributes)).second;
        if (!isNew)
            Refuse(entry, "\"{0}\" is defined twice", name);
    }

    const Element& File(const std::string& path) {
        if (const auto found = files.find(path); found != files.end())
            return found->second;
        // The importer goes by the text from the last dot, such as ".glb". An extension without an
        // importer is read as XML.
        const auto importer = Importers().find(std::string_view(path).substr(path.rfind('.')));
        Element root = importer == Importers().end() ? ReadXml(path) : importer->second(path);
        if (root.source.empty())
            root.source = path;
        return files.emplace(path, std::move(root)).first->second;
    }

    // The names are learnt once for each type, by making a sample component and listing its
    // fields. The index is the field's position in that list, which is also how a plan's values
    // name their field, so the list's order must be the same for every instance.
    std::optional<std::size_t> FieldIndex(const ComponentType& type, std::string_view name) {
        auto [entry, isNew] = fieldNames.try_emplace(&type);
        if (isNew) {
            std::vector<ComponentField> fields;
            const std::unique_ptr<Component> sample = type.create();
            type.listFields(*sample, fields);
            for (const ComponentField& field : fields)
                entry->second.push_back(field.access.name);
        }
        for (std::size_t i = 0; i < entry->second.size(); ++i)
            if (SameName(entry->second[i], name))
                return i;
        return std::nullopt;
    }
};

/// Where an including file's children go: a path of child indices from the root, and a position among the children
/// there.
struct Slot {
    // Path {1, 0} with position 2 means the third place among the children of the second child's
    // first child. An empty path is the root itself.
    std::vector<std::size_t> path;
    std::size_t position = 0;
};

/// Turns the elements of one file into a plan.
class Planner {
public:
    Planner(Variables parameters, int depth) : _parameters(std::move(parameters)), _depth(depth) {}

    std::optional<Slot> slot;

    ObjectPlan PlanFile(const Element& root) {
        // Parameters are declared before anything else is planned, wherever they stand among the
        // root's children. They are taken in order, so a default can use a parameter declared
        // above it.
        for (const Element& child : root.children)
            if (child.tag == "Param")
                DeclareParameter(child);
        return PlanObject(root, slot);
    }

private:
    void DeclareParameter(const Element& element) {
        const std::string& name = Require(element, "name");
        // A value passed by the including file is already here and wins over the default.
        if (!_parameters.contains(name)) {
            const std::string* fallback = element.Find("default");
            _parameters[name] = fallback ? Substitute(*fallback, element) : "";
        }
    }

    std::string Substitute(std::string_view text, const Element& element) const {
        std::string result;
        for (std::size_t start; (start = text.find("${")) != text.npos;) {
            const std::size_t end = text.find('}', start);
            const std::string_view name = text.substr(start + 2, end - start - 2);
            // A parameter hides a constant of the same name. With size = 4, "a${size}b" becomes
            // "a4b"; the inserted value is not searched for further names.
            const Variables& scope = _parameters.contains(name) ? _parameters : _library.constants;
            const auto value = scope.find(name);
            // An unclosed "${" has to be refused before the end is used to cut the text.
            if (end == text.npos || value == scope.end())
                Refuse(element, "\"{0}\" is neither a parameter nor a constant", name);
            result.append(text.substr(0, start)).append(value->second);
            text.remove_prefix(end + 1);
        }
        return result.append(text);
    }

    /// The attributes of the styles that `attributes` name, then its own; later ones win.
    void Expand(const Attributes& attributes, const Element& element, Attributes& out, int depth = 0) const {
        // Two passes, so that an element's own attributes come after those of its styles even when
        // the style attribute is written last. Both are kept in the list; the later one wins when
        // they are assigned in order.
        for (const auto& [name, value] : attributes) {
            if (name != "style")
                continue;
            const std::string styleNames = Substitute(value, element);
            for (const std::string_view styleName : Split(styleNames, " ")) {
                const auto style = _library.styles.find(styleName);
                // The depth limit turns a style that leads back to itself into an error, where the
                // recursion would otherwise not end.
                if (style == _library.styles.end() || depth > kMaxIncludeDepth)
                    Refuse(element, "there is no style \"{0}\", or it names itself", styleName);
                // The element passed on is the one that uses the style, so errors point to the
                // use, and names in the style's values are looked up among the parameters of the
                // using file.
                Expand(style->second, element, out, depth + 1);
            }
        }
        for (const auto& [name, value] : attributes)
            if (name != "style")
                out.push_back({name, Substitute(value, element)});
    }

    Attributes AttributesOf(const Element& element) const {
        Attributes attributes;
        Expand(element.attributes, element, attributes);
        // Set elements are added last and so override both the attributes and the styles.
        for (const Element& child : element.children)
            if (child.tag == "Set")
                attributes.push_back({Require(child, "field"), Substitute(Trim(child.text), child)});
        return attributes;
    }

    ObjectPlan PlanObject(const Element& element, std::optional<Slot>& foundSlot) {
        Attributes attributes = AttributesOf(element);
        ObjectPlan plan;
        std::optional<Slot> target;
        if (element.tag == "Include")
            plan = PlanInclude(element, attributes, target);
        else if (element.tag != "Object" && element.tag != "Scene")
            plan.mainType = ComponentOf(plan, TypeOf(element), element).type;
        // For an include this replaces what the template's root had set: an included scene becomes
        // an ordinary object, and its source is the including line.
        plan.isScene = element.tag == "Scene";
        plan.source = element.source;

        // Children of an include go into the template's slot or, without one, behind the
        // template's own children. For other elements the plan has no children yet, so they start
        // at 0.
        const Slot into = target.value_or(Slot{{}, plan.children.size()});
        std::size_t position = into.position;
        for (const Element& child : element.children) {
            if (child.tag == "Slot") {
                // The slot is the gap in front of the next child: after two children of a plain
                // object it has position 2.
                foundSlot = Slot{into.path, position};
            } else if (child.tag == "Object" || child.tag == "Include" ||
                       (child.Find("name") && child.tag != "Param")) {
                PlanChild(child, plan, into.path, position++, foundSlot);
            } else if (child.tag != "Param" && child.tag != "Set") {
                PlanComponent(child, plan);
            }
        }
        // Attributes are handed out once the components are planned, since an attribute may belong
        // to one of them. It then also replaces a value that the component's own element gave.
        for (const Element::Attribute& attribute : attributes)
            Assign(plan, attribute, element);
        // Plans are kept for the whole run, and a prison has thousands.
        for (ComponentPlan& component : plan.components)
            component.values.shrink_to_fit();
        plan.children.shrink_to_fit();
        return plan;
    }

    void PlanChild(const Element& element, ObjectPlan& root, const std::vector<std::size_t>& path, std::size_t position,
                   std::optional<Slot>& foundSlot) {
        std::optional<Slot> inner;
        ObjectPlan child = PlanObject(element, inner);
        ObjectPlan* parent = &root;
        for (const std::size_t index : path)
            parent = &parent->children[index];
        parent->children.insert(parent->children.begin() + static_cast<std::ptrdiff_t>(position), std::move(child));
        if (inner) {
            // The inner slot's path starts at the child, so the child's own place goes in front of
            // it, and the way to its parent in front of that. With path {2}, position 1 and an
            // inner path {0}, the result is {2, 1, 0}. Later siblings are inserted behind this
            // child, so the indices stay right.
            inner->path.insert(inner->path.begin(), position);
            inner->path.insert(inner->path.begin(), path.begin(), path.end());
            foundSlot = inner;
        }
    }

    /// Takes the address and the template's parameters out of `attributes`.
    ObjectPlan PlanInclude(const Element& element, Attributes& attributes, std::optional<Slot>& innerSlot) {
        const std::string address = Substitute(Require(element, "template"), element);
        const std::optional<std::string> path = FindTemplateFile(address);
        if (!path)
            Refuse(element, "no template has the address \"{0}\"", address);
        // A planner at depth 24 may still include and one at depth 25 may not, so a very long
        // chain of includes is refused just like a circle.
        if (_depth > kMaxIncludeDepth)
            Refuse(element, "\"{0}\" includes itself", address);
        const Element& root = _library.File(*path);

        Variables parameters;
        // What names a parameter of the template is moved out; the rest stays in the list, and
        // PlanObject assigns it to the included root.
        std::erase_if(attributes, [&](const Element::Attribute& attribute) {
            const bool isParameter = std::ranges::any_of(root.children, [&](const Element& child) {
                return child.tag == "Param" && Require(child, "name") == attribute.name;
            });
            if (isParameter)
                parameters[attribute.name] = attribute.value;
            return isParameter || attribute.name == "template";
        });
        // The template sees just the parameters passed here, not those of the including file.
        // Their values were already substituted in that file's scope, so a parameter is handed on
        // by writing "${size}" as the value.
        Planner inner(std::move(parameters), _depth + 1);
        ObjectPlan plan = inner.PlanFile(root);
        innerSlot = inner.slot;
        return plan;
    }

    void PlanComponent(const Element& element, ObjectPlan& plan) {
        // Checked up front, since anything else in here would be dropped without a word.
        for (const Element& child : element.children)
            if (child.tag != "Set")
                Refuse(child, "<{0}> has no name, so it is a component and can hold only <Set>", element.tag);
        ComponentPlan& component = ComponentOf(plan, TypeOf(element), element);
        for (const Element::Attribute& attribute : AttributesOf(element))
            if (!TrySet(component, attribute, element))
                Refuse(element, "{0} has no field \"{1}\"", element.tag, attribute.name);
    }

    static const ComponentType& TypeOf(const Element& element) {
        const ComponentType* type = FindComponentType(element.tag);
        if (!type)
            Refuse(element, "there is no component type \"{0}\"", element.tag);
        return *type;
    }

    /// A component of an included root is merged with; two that one element holds stay two.
    ComponentPlan& ComponentOf(ObjectPlan& plan, const ComponentType& type, const Element& element) const {
        // Cuts the line off, so "ui/menu.xml:12" gives "ui/menu.xml". A component whose source is
        // another file came with an included template and is overridden; one from the same file is
        // a sibling, and a second is added. The rectangle is merged in either case, so that
        // attributes which reach it one by one share a single component.
        auto fileOf = [](std::string_view source) { return source.substr(0, source.rfind(':')); };
        for (ComponentPlan& component : plan.components)
            if (component.type == &type &&
                (type.name == kImplicitComponent || fileOf(component.source) != fileOf(element.source)))
                return component;
        // The other components may look for the rectangle as soon as they are built.
        const auto at = type.name == kImplicitComponent ? plan.components.begin() : plan.components.end();
        // The insertion may move the other components, so a reference from an earlier call must
        // not be used after this one.
        return *plan.components.insert(at, {.type = &type, .source = element.source});
    }

    bool TrySet(ComponentPlan& component, const Element::Attribute& attribute, const Element& element) {
        // Not a field but a switch that every component has, so it is handled before the fields
        // are searched.
        if (attribute.name == "enabled") {
            component.isEnabled = FromJson<bool>(attribute.value, Decoder::Rules::Authored, element.source);
            return true;
        }
        const std::optional<std::size_t> field = _library.FieldIndex(*component.type, attribute.name);
        if (!field)
            return false;
        // The old value goes first, which leaves at most one for each field. The new one keeps its
        // own source, so an override is traced to the line that made it.
        std::erase_if(component.values, [&](const ComponentPlan::Value& old) { return old.field == *field; });
        component.values.push_back({*field, attribute.value, element.source});
        return true;
    }

    // These names are taken before any component is asked. A component field that shares one can
    // be set only on the element of the component itself, which does not come through here.
    static bool TrySetOwn(ObjectPlan& plan, const Element::Attribute& attribute, const Element& element) {
        const auto& [name, value] = attribute;
        auto read = [&](auto& field) {
            Decoder(Decoder::Rules::Authored)
                .ReadDocument(attribute.value, field, element.source + ": " + attribute.name);
        };
        if (name == "name")
            plan.name = value;
        else if (name == "tag")
            plan.tag = value;
        else if (name == "layer")
            plan.layer = LayerId(value);
        else if (name == "active")
            read(plan.isActive);
        else if (name == "position")
            read(plan.position);
        else if (name == "rotation")
            read(plan.rotation);
        else if (name == "scale")
            read(plan.scale);
        else
            return false;
        return true;
    }

    /// An attribute of an object goes to the object, to the element's own component, to the rectangle, or to any other.
    void Assign(ObjectPlan& plan, const Element::Attribute& attribute, const Element& element) {
        if (TrySetOwn(plan, attribute, element))
            return;
        // An include keeps the main type that its template's root set. A plain object has none, so
        // nothing matches here.
        for (ComponentPlan& component : plan.components)
            if (component.type == plan.mainType && TrySet(component, attribute, element))
                return;
        const ComponentType* implicit = FindComponentType(kImplicitComponent);
        // The rectangle is added on demand, but just for an attribute that it knows, so objects
        // that use none of its fields go without one.
        if (implicit && attribute.name != "enabled" && _library.FieldIndex(*implicit, attribute.name)) {
            TrySet(ComponentOf(plan, *implicit, element), attribute, element);
            return;
        }
        // The first component in the plan's order that knows the field takes it, and the others
        // are left as they are.
        for (ComponentPlan& component : plan.components)
            if (component.type != implicit && TrySet(component, attribute, element))
                return;
        Refuse(element, "nothing on <{0}> takes the attribute \"{1}\"", element.tag, attribute.name);
    }

    // The first planner of a run may create the library here, and with it read every style sheet,
    // so an error in a style sheet can surface from planning any template.
    Library& _library = RunState<Library>();
    Variables _parameters;
    int _depth;
};

} // namespace

std::optional<std::string> FindTemplateFile(std::string_view address) {
    std::optional<std::string> path = Assets::Find(address, {".xml"});
    // XML is preferred when several files fit the address. After it the extensions are tried in
    // the map's sorted order, not in the order of registration.
    for (auto importer = Importers().begin(); !path && importer != Importers().end(); ++importer)
        path = Assets::Find(address, {importer->first});
    return path;
}

const ObjectPlan& PlanOf(std::string_view address) {
    Library& library = RunState<Library>();
    if (const auto known = library.plansByAddress.find(address); known != library.plansByAddress.end())
        return *known->second;

    const std::optional<std::string> path = FindTemplateFile(address);
    if (!path)
        throw Error(Format("No template or scene has the address \"{0}\"", address));
    // Two addresses may lead to the same file and then share one plan. If planning throws, neither
    // map has gained a plan, so the next request tries again.
    auto entry = library.plansByPath.find(*path);
    if (entry == library.plansByPath.end()) {
        ObjectPlan plan = Planner({}, 0).PlanFile(library.File(*path));
        // For "scenes/yard.xml" the start is 7 and the dot is at 11, which gives "yard". Without a
        // slash, npos + 1 wraps round to 0. A scene takes the file's name even if its root has
        // one.
        if (const std::size_t start = path->rfind('/') + 1; plan.name.empty() || plan.isScene)
            plan.name = path->substr(start, path->rfind('.') - start);
        entry = library.plansByPath.emplace(*path, std::move(plan)).first;
    }
    library.plansByAddress.emplace(address, &entry->second);
    return entry->second;
}

} // namespace Detail

bool RegisterTemplateImporter(std::string_view extension, TemplateImporter importer) {
    // The first importer for an extension stays; a second is ignored and the result is false.
    return Detail::Importers().emplace(extension, importer).second;
}

} // namespace Engine
