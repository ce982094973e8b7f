// Stadium files: flat fields, vectors as [x, y, z], colours as "#RRGGBB".
#include "scenes/StadiumFile.h"

#include <algorithm>
#include <optional>

#include "data/ContentCheck.h"
#include "data/ContentError.h"
#include "data/JsonDocument.h"
#include "data/JsonFieldReader.h"
#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo {
namespace {
using nlohmann::json;

// Turns a stadium's JSON into a StadiumInfo and checks it on the way, so that a caller gets either
// a fully checked description or none. LoadAll walks the list of stadium scenes and calls Load for
// each, which passes one JsonFieldReader through the Read functions. These do not stop at the
// first problem: they note it in the shared error list and go on, so one run can report many. Load
// then decides by whether that list has grown.
constexpr int IntroPanPoints = 2;
// Each of these names has to occur exactly once among a stadium's camera points; points with other
// names may stand beside them.
constexpr std::array<const char*, 3> CameraPointNames{"CameraPoint2", "CameraPoint3", "CameraPoint4"};

// [x, y, z]; each coordinate is checked against the content range of `key`, or failing that of
// its own axis ("FieldSize.x").
// False when the key is absent or not a list.
bool ReadVector(JsonFieldReader& in, std::string_view key, engine::Vector3& out) {
    const json* list = in.Array(key);
    if (!list) return false;
    if (list->size() != 3 || !(*list)[0].is_number() || !(*list)[1].is_number() || !(*list)[2].is_number()) {
        in.Fail(key, "expected [x, y, z]");
        // True although nothing was read: the problem is already reported, and false would make
        // ReadPitchAndGoals add a second message for the same field. The vector keeps its old
        // value.
        return true;
    }
    double xyz[3];
    for (size_t i = 0; i < 3; ++i) {
        xyz[i] = (*list)[i].get<double>();
        const std::string axis = std::string(key) + "." + "xyz"[i];
        // An error names the single coordinate, such as Position.y, even when the range belongs to
        // the whole key.
        in.RequireInRange(axis, xyz[i], FindContentRange(key) ? key : std::string_view(axis));
    }
    // Clamped only so that the conversion to float is defined: a value that far out is reported
    // (here or by the caller's range check) and the stadium refused.
    const auto coordinate = [&](size_t i) { return float(std::clamp(xyz[i], -1e6, 1e6)); };
    out = {coordinate(0), coordinate(1), coordinate(2)};
    return true;
}

void ReadCameraPoint(JsonFieldReader& in, StadiumCameraPoint& point, bool named) {
    if (named) in.Read("Name", point.Name);
    ReadVector(in, "Position", point.Position);
    ReadVector(in, "LookAt", point.LookAt);
    in.Read("FieldOfView", point.FieldOfView);
    in.RequireInRange("FieldOfView", point.FieldOfView);
    // A camera placed on the very point it looks at would have no direction.
    if (point.Position == point.LookAt) in.Fail("LookAt", "must differ from Position");
    in.RejectUnknownFields();
}

void ReadIntroPan(JsonFieldReader& in, StadiumInfo& info) {
    const json* list = in.Array("IntroPan");
    if (!list) {
        in.Fail("IntroPan", "needs the start and end of the intro pan");
        return;
    }
    // The count is checked first because the loop indexes the list up to IntroPanPoints; with 3
    // points in the file none is read.
    if (list->size() != IntroPanPoints) {
        in.Fail("IntroPan", "needs exactly 2 points, start and end");
        return;
    }
    for (int i = 0; i < IntroPanPoints; ++i) {
        JsonFieldReader point = in.Nested((*list)[size_t(i)], "IntroPan[" + std::to_string(i) + "]");
        ReadCameraPoint(point, info.IntroPan[size_t(i)], false);
    }
}

void ReadCameraPoints(JsonFieldReader& in, StadiumInfo& info) {
    const json* list = in.Array("CameraPoints");
    if (list) {
        info.CameraPoints.resize(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            JsonFieldReader point = in.Nested((*list)[i], "CameraPoints[" + std::to_string(i) + "]");
            ReadCameraPoint(point, info.CameraPoints[i], true);
        }
    }
    // This runs even without a list, so a missing one gives a message for each name. Two points
    // called CameraPoint3 count 2 and fail as well.
    for (const char* name : CameraPointNames) {
        int count = 0;
        for (const StadiumCameraPoint& point : info.CameraPoints) count += point.Name == name ? 1 : 0;
        if (count != 1) in.Fail("CameraPoints", std::string("needs exactly one point named \"") + name + "\"");
    }
}

void ReadColors(JsonFieldReader& in, std::string_view key, std::vector<ScriptableObjects::ColorRGBA>& out) {
    in.Read(key, out);
    if (out.empty()) in.Fail(key, "needs at least one colour");
}

void ReadBounded(JsonFieldReader& in, std::string_view key, float& out) {
    in.Read(key, out);
    in.RequireInRange(key, out);
}

// Uses the stadium's own reader, so these fields stand beside the pitch fields in the file and not
// in an object of their own. That is why unknown fields are not rejected here but in ReadStadium.
void ReadLook(JsonFieldReader& in, StadiumLook& look) {
    in.Read("Sky", look.Sky);
    if (look.Sky != "day" && look.Sky != "dusk" && look.Sky != "night") in.Fail("Sky", "must be day, dusk or night");
    in.Read("SkyTop", look.SkyTop);
    in.Read("SkyHorizon", look.SkyHorizon);
    in.Read("Floodlights", look.Floodlights);
    in.Read("FogColor", look.FogColor);
    ReadBounded(in, "FogDensity", look.FogDensity);
    ReadColors(in, "StandColors", look.StandColors);
    ReadBounded(in, "CrowdDensity", look.CrowdDensity);
    ReadColors(in, "BoardColors", look.BoardColors);
}

void ReadPitchAndGoals(JsonFieldReader& in, StadiumInfo& info) {
    if (!ReadVector(in, "FieldSize", info.FieldSize)) in.Fail("FieldSize", "needs [half-length, 0, half-width]");
    // The pitch is flat, so a height given in the file is dropped.
    info.FieldSize.y = 0;
    ReadBounded(in, "GoalAreaRadius", info.GoalAreaRadius);
    in.Read("CupLevel", info.CupLevel);
    in.RequireInRange("CupLevel", info.CupLevel);
    ReadBounded(in, "GoalWidth", info.GoalWidth);
    ReadBounded(in, "GoalHeight", info.GoalHeight);
    ReadBounded(in, "GoalDepth", info.GoalDepth);
    ReadBounded(in, "PostRadius", info.PostRadius);
    // Compares half-widths, posts included: a goal 7 wide with posts of radius 0.1 needs 3.6,
    // which must be less than FieldSize.z. Equal fails too. All three values have to be read
    // before this.
    if (!(info.GoalWidth / 2 + info.PostRadius < info.FieldSize.z))
        in.Fail("GoalWidth", "must fit between the touch lines");
    ReadBounded(in, "BoardDistance", info.BoardDistance);
    ReadBounded(in, "BoardHeight", info.BoardHeight);
}

void ReadStadium(JsonFieldReader& in, StadiumInfo& info) {
    ReadPitchAndGoals(in, info);
    ReadIntroPan(in, info);
    ReadCameraPoints(in, info);
    in.Read("Weather", info.Weather);
    if (info.Weather != "none" && info.Weather != "rain" && info.Weather != "snow")
        in.Fail("Weather", "must be none, rain or snow");
    ReadLook(in, info.Look);
    // Has to stay last, when every field of the stadium has been asked for.
    in.RejectUnknownFields();
}
}  // namespace

bool StadiumFile::Load(const std::string& path, const std::string& sceneName, StadiumInfo& out,
                       std::vector<std::string>& errors) {
    // This short name is only for messages; the file itself is opened by path.
    const std::string file = std::string(Folder) + "/" + sceneName + ".json";
    const std::optional<json> read = JsonDocument::Read(path, file, errors);
    if (!read) return false;
    const json& document = *read;
    if (!document.is_object()) {
        errors.push_back(file + ": expected one object of stadium fields");
        return false;
    }
    // The list may already hold errors of other files, so only growth counts: with 2 lines before
    // and 2 after, this stadium is accepted.
    const size_t before = errors.size();
    StadiumInfo info;
    info.SceneName = sceneName;
    JsonFieldReader in(document, file, "stadium " + sceneName, errors);
    ReadStadium(in, info);
    if (errors.size() != before) return false;
    // Reached only without new errors, so a failed load leaves the caller's object untouched.
    out = std::move(info);
    return true;
}

StadiumFile::Result StadiumFile::LoadAll(const std::string& contentDir) {
    Result result;
    for (std::string_view scene : Gameplay::Scenes::Stadiums) {
        const std::string name(scene);
        StadiumInfo info;
        // A bad file does not stop the rest. The stadiums keep the order of the scene list but
        // skip the failed ones, so positions in the two lists can differ; match them by SceneName.
        if (Load(contentDir + "/" + Folder + "/" + name + ".json", name, info, result.errors))
            result.stadiums.push_back(std::move(info));
    }
    return result;
}

}  // namespace Varnel::Dorvalo
