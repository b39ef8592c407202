// StyleAsset: every tunable timing, curve, colour, sprite and material of the presentation.

#include "game/board/StyleAsset.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/board/AssetReader.h"

namespace aqueduct {
namespace {

// Builds a StyleAsset from parsed JSON, with one AssetReader carrying the outcome through the
// whole load. Numbers, colours and curves are read straight into a new asset's fields; sprites,
// materials and the template go through the two helpers here, which look their names up in the
// current world's resources and report a name that finds nothing. No single read ends the load:
// FromJson asks the reader at the end and returns either the finished asset or null with an error.
// The current world must be able to serve those resources before FromJson is called.
template <class T>
std::shared_ptr<T> Named(AssetReader& r, const nlohmann::json& json, const char* key) {
    std::string name;
    // An empty name gives null with no failure reported here; a name that is given but not found
    // is reported below.
    if (!r.String(json, "", key, name, false) || name.empty())
        return nullptr;
    auto found = engine::World::Current().resources().Load<T>(name);
    if (!found)
        r.Fail(key, "no resource named \"" + name + "\"");
    return found;
}

// Looks up the names under one key in their order, giving an empty list when the names cannot be
// read.
template <class T>
std::vector<std::shared_ptr<T>> NamedList(AssetReader& r, const nlohmann::json& json,
                                          const char* key) {
    std::vector<std::string> names;
    std::vector<std::shared_ptr<T>> found;
    if (!r.Strings(json, "", key, names, false))
        return found;
    // A miss does not end the loop. It is reported with its place, counted from 0: if the third
    // name of levelLines finds nothing, the field reads "levelLines[2]".
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto item = engine::World::Current().resources().Load<T>(names[i]);
        if (!item) {
            // Appended piece by piece: g++ 12 at -O2 warns falsely (-Warray-bounds) inside the
            // standard library when a short literal is concatenated onto a temporary string.
            std::string field = key;
            field += '[';
            field += std::to_string(i);
            field += ']';
            r.Fail(field, "no resource named \"" + names[i] + "\"");
        }
        // A miss is pushed as null too, so item i keeps matching names[i].
        found.push_back(item);
    }
    return found;
}

}  // namespace

std::shared_ptr<StyleAsset> StyleAsset::FromJson(const nlohmann::json& json,
                                                 const std::string& file, std::string& error) {
    AssetReader r(file);
    auto s = std::make_shared<StyleAsset>();
    // There is no early return here: the reads below still run, and the check at the end gives the
    // null result.
    if (!json.is_object())
        r.Fail("(root)", "must be an object");
    // The new asset already holds the defaults from its member initialisers, and each field is
    // handed over to be written in place.
    r.Float(json, "", "pressedScale", s->pressedScale, false);
    r.Color(json, "", "buttonNormal", s->buttonNormal, false);
    r.Color(json, "", "buttonPressed", s->buttonPressed, false);
    r.Curve(json, "", "buttonsCurve", s->buttonsCurve, false);
    r.Color(json, "", "button3DNormal", s->button3DNormal, false);
    r.Color(json, "", "button3DPressed", s->button3DPressed, false);
    r.Color(json, "", "button3DDisabled", s->button3DDisabled, false);
    r.Float(json, "", "buttonsAnimDuration", s->buttonsAnimDuration, false);
    r.Float(json, "", "deltaPress", s->deltaPress, false);
    r.Curve(json, "", "buttonPulseCurve", s->buttonPulseCurve, false);
    // Resource fields are assigned from the helper's result instead, so a key without names leaves
    // the list empty.
    s->levelsNormalSprites = NamedList<engine::Sprite>(r, json, "levelsNormalSprites");
    s->levelsPassedSprites = NamedList<engine::Sprite>(r, json, "levelsPassedSprites");
    s->levelsLockedSprites = NamedList<engine::Sprite>(r, json, "levelsLockedSprites");
    s->levelLines = NamedList<engine::Sprite>(r, json, "levelLines");
    r.Float(json, "", "lightAttenuationOpen", s->lightAttenuationOpen, false);
    r.Float(json, "", "lightAttenuationLocked", s->lightAttenuationLocked, false);
    s->chaptersMatTop = Named<engine::Material>(r, json, "chaptersMatTop");
    s->chaptersMatBottom = Named<engine::Material>(r, json, "chaptersMatBottom");
    s->chaptersMatTopLocked = Named<engine::Material>(r, json, "chaptersMatTopLocked");
    s->chaptersMatBottomLocked = Named<engine::Material>(r, json, "chaptersMatBottomLocked");
    r.Curve(json, "", "starsInCurve", s->starsInCurve, false);
    r.Float(json, "", "singleStarAnimDuration", s->singleStarAnimDuration, false);
    s->starsSprites = NamedList<engine::Sprite>(r, json, "starsSprites");
    r.Float(json, "", "cameraAnimDuration", s->cameraAnimDuration, false);
    r.Curve(json, "", "indicatorPulseCurve", s->indicatorPulseCurve, false);
    r.Float(json, "", "indicatorPulseDuration", s->indicatorPulseDuration, false);
    r.Float(json, "", "dialogDelay", s->dialogDelay, false);
    r.Float(json, "", "speedIn", s->speedIn, false);
    r.Float(json, "", "speedOut", s->speedOut, false);
    r.Float(json, "", "yAtFullFilled", s->yAtFullFilled, false);
    r.Float(json, "", "yBecomeVisible", s->yBecomeVisible, false);
    r.Float(json, "", "yAt75pFill", s->yAt75pFill, false);
    r.Float(json, "", "yAt50pFill", s->yAt50pFill, false);
    r.Float(json, "", "yAt25pFill", s->yAt25pFill, false);
    r.Curve(json, "", "hideCurve", s->hideCurve, false);
    r.Curve(json, "", "showCurve", s->showCurve, false);
    r.Curve(json, "", "tutorialPulseCurve", s->tutorialPulseCurve, false);
    s->seasonsMaterialsToChange = NamedList<engine::Material>(r, json, "seasonsMaterialsToChange");
    s->sluvetMaterial = Named<engine::Material>(r, json, "sluvetMaterial");
    r.Float(json, "", "rotationDuration", s->rotationDuration, false);
    r.Curve(json, "", "rotationCurve", s->rotationCurve, false);
    r.Float(json, "", "liftHeight", s->liftHeight, false);
    r.Curve(json, "", "liftCurve", s->liftCurve, false);
    r.Curve(json, "", "AOAlphaCurve", s->AOAlphaCurve, false);
    s->boardTemplate = Named<engine::Template>(r, json, "boardTemplate");
    // Checked only while nothing has failed, so an earlier problem is not followed by a complaint
    // about a value that may not have been read. Written as !(x > 0), the test turns away NaN as
    // well as zero and negatives.
    if (r.ok() && !(s->rotationDuration > 0.0f))
        r.Fail("rotationDuration", "must be greater than 0");
    if (r.ok() && !(s->yAtFullFilled > 0.0f))
        r.Fail("yAtFullFilled", "must be greater than 0");
    // The error text is written only on this path, and the partly filled asset is dropped with s.
    if (!r.ok()) {
        error = r.error();
        return nullptr;
    }
    return s;
}

}  // namespace aqueduct
