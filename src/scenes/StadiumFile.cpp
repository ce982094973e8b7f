// Stadium files: flat fields, vectors as [x, y, z], colours as "#RRGGBB".
#include "scenes/StadiumFile.h"

#include <fstream>
#include <sstream>

#include "data/ContentError.h"
#include "data/JsonFieldReader.h"
#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo {
namespace {
using nlohmann::json;

constexpr int IntroPanPoints = 2;
constexpr std::array<const char*, 3> CameraPointNames{"CameraPoint2", "CameraPoint3", "CameraPoint4"};

void ReadVector(JsonFieldReader& in, std::string_view key, engine::Vector3& out) {
    const json* list = in.Array(key);
    if (!list) return;
    if (list->size() != 3 || !(*list)[0].is_number() || !(*list)[1].is_number() || !(*list)[2].is_number()) {
        in.Fail(key, "expected [x, y, z]");
        return;
    }
    out = {(*list)[0].get<float>(), (*list)[1].get<float>(), (*list)[2].get<float>()};
}

void ReadCameraPoint(JsonFieldReader& in, StadiumCameraPoint& point, bool named) {
    if (named) in.Read("Name", point.Name);
    ReadVector(in, "Position", point.Position);
    ReadVector(in, "LookAt", point.LookAt);
    in.Read("FieldOfView", point.FieldOfView);
    if (point.FieldOfView <= 1 || point.FieldOfView >= 179) in.Fail("FieldOfView", "must lie between 1 and 179 degrees");
    if (point.Position == point.LookAt) in.Fail("LookAt", "must differ from Position");
    in.RejectUnknownFields();
}

void ReadIntroPan(JsonFieldReader& in, StadiumInfo& info) {
    const json* list = in.Array("IntroPan");
    if (!list) {
        in.Fail("IntroPan", "needs the start and end of the intro pan");
        return;
    }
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

void ReadLook(JsonFieldReader& in, StadiumLook& look) {
    in.Read("Sky", look.Sky);
    if (look.Sky != "day" && look.Sky != "dusk" && look.Sky != "night") in.Fail("Sky", "must be day, dusk or night");
    in.Read("SkyTop", look.SkyTop);
    in.Read("SkyHorizon", look.SkyHorizon);
    in.Read("Floodlights", look.Floodlights);
    in.Read("FogColor", look.FogColor);
    in.Read("FogDensity", look.FogDensity);
    if (look.FogDensity < 0) in.Fail("FogDensity", "must not be negative");
    ReadColors(in, "StandColors", look.StandColors);
    in.Read("CrowdDensity", look.CrowdDensity);
    if (look.CrowdDensity < 0 || look.CrowdDensity > 1) in.Fail("CrowdDensity", "must lie in 0..1");
    ReadColors(in, "BoardColors", look.BoardColors);
}

void RequirePositive(JsonFieldReader& in, std::string_view key, float value) {
    if (!(value > 0)) in.Fail(key, "must be greater than 0");
}

void ReadPitchAndGoals(JsonFieldReader& in, StadiumInfo& info) {
    ReadVector(in, "FieldSize", info.FieldSize);
    if (!(info.FieldSize.x > 0 && info.FieldSize.z > 0)) in.Fail("FieldSize", "needs a positive half-length x and half-width z");
    info.FieldSize.y = 0;
    in.Read("GoalAreaRadius", info.GoalAreaRadius);
    RequirePositive(in, "GoalAreaRadius", info.GoalAreaRadius);
    in.Read("CupLevel", info.CupLevel);
    if (info.CupLevel < 0) in.Fail("CupLevel", "must not be negative");
    in.Read("GoalWidth", info.GoalWidth);
    in.Read("GoalHeight", info.GoalHeight);
    in.Read("GoalDepth", info.GoalDepth);
    in.Read("PostRadius", info.PostRadius);
    RequirePositive(in, "GoalHeight", info.GoalHeight);
    RequirePositive(in, "GoalDepth", info.GoalDepth);
    RequirePositive(in, "PostRadius", info.PostRadius);
    if (!(info.GoalWidth > 0 && info.GoalWidth / 2 + info.PostRadius < info.FieldSize.z))
        in.Fail("GoalWidth", "must be positive and fit between the touch lines");
    in.Read("BoardDistance", info.BoardDistance);
    in.Read("BoardHeight", info.BoardHeight);
    RequirePositive(in, "BoardDistance", info.BoardDistance);
    RequirePositive(in, "BoardHeight", info.BoardHeight);
}

void ReadStadium(JsonFieldReader& in, StadiumInfo& info) {
    ReadPitchAndGoals(in, info);
    ReadIntroPan(in, info);
    ReadCameraPoints(in, info);
    in.Read("Weather", info.Weather);
    if (info.Weather != "none" && info.Weather != "rain" && info.Weather != "snow")
        in.Fail("Weather", "must be none, rain or snow");
    ReadLook(in, info.Look);
    in.RejectUnknownFields();
}
}  // namespace

bool StadiumFile::Load(const std::string& path, const std::string& sceneName, StadiumInfo& out,
                       std::vector<std::string>& errors) {
    const std::string file = std::string(Folder) + "/" + sceneName + ".json";
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        errors.push_back(file + ": cannot read " + path);
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    json document;
    try {
        document = json::parse(text.str());
    } catch (const json::parse_error& error) {
        errors.push_back(file + ": not valid JSON: " + error.what());
        return false;
    }
    if (!document.is_object()) {
        errors.push_back(file + ": expected one object of stadium fields");
        return false;
    }
    const size_t before = errors.size();
    StadiumInfo info;
    info.SceneName = sceneName;
    JsonFieldReader in(document, file, "stadium " + sceneName, errors);
    ReadStadium(in, info);
    if (errors.size() != before) return false;
    out = std::move(info);
    return true;
}

StadiumFile::Result StadiumFile::LoadAll(const std::string& contentDir) {
    Result result;
    for (std::string_view scene : Gameplay::Scenes::Stadiums) {
        const std::string name(scene);
        StadiumInfo info;
        if (Load(contentDir + "/" + Folder + "/" + name + ".json", name, info, result.errors))
            result.stadiums.push_back(std::move(info));
    }
    return result;
}

}  // namespace Varnel::Dorvalo
