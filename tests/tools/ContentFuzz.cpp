// Content fuzz test: seeded, table-driven mutations of the shipped content (truncation, wrong
// types, missing keys, huge and non-finite numbers, deep nesting, bad UTF-8, absurd counts),
// each loaded in a child process by the loader of `--check-content` that reads the file
// (catalogue, stadiums or language tables). A case fails when the loader crashes, runs past a
// time limit, allocates past a memory limit, accepts content that cannot be sound, or reports an
// error that is not one line naming its file.
//
//   dorvalo_content_fuzz [--cases N] [--seed S] [--first K] [--content-dir DIR] [--show K]
//
// --show K prints case K's mutation and the loaders' errors, in this process.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ContentLoader.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Debug.h"
#include "platform/localization/LocalizationLibrary.h"
#include "scenes/StadiumFile.h"

namespace {
using nlohmann::json;
using Rng = std::mt19937_64;
namespace fs = std::filesystem;

// Wall time allowed for one case, measured by the parent in RunCase. The text in Outcome repeats
// the 10 s, so change both together.
constexpr auto TimeLimit = std::chrono::seconds(10);
// 16 MiB, added in LimitMemory to the data size measured at that moment.
constexpr rlim_t MemoryHeadroom = rlim_t(16) << 20;  // beyond what the process uses before the load
// The marker as it appears in dumped JSON. The quotes belong to it, so replacing it leaves no
// string around the raw text.
const std::string Marker = "\"@@FUZZ@@\"";

// An index from 0 to count - 1. The count must be at least 1, since 0 - 1 would wrap to the
// largest size_t.
size_t Pick(Rng& rng, size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(rng); }

template <typename T, size_t N>
const T& PickFrom(Rng& rng, const T (&options)[N]) {
    return options[Pick(rng, N)];
}

// Every value of the document, containers included, in a fixed order.
std::vector<json*> Nodes(json& root) {
    std::vector<json*> nodes{&root};
    // Breadth first, by index because the vector grows during the walk: {"a":[1,2],"b":3} gives
    // the root, [1,2], 3, 1, 2. The pointers lead into the document, so they hold only until its
    // containers change.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]->is_structured())
            for (json& child : *nodes[i]) nodes.push_back(&child);
    return nodes;
}

// Replaces a random value (of the kind `wanted` accepts) by `raw`, written into the text as it
// stands, so that it may be anything, valid JSON or not.
std::string ReplaceNode(const std::string& text, Rng& rng, const std::string& raw,
                        const std::function<bool(const json&)>& wanted = [](const json&) { return true; }) {
    // Throws on invalid JSON, so the mutations built on parsing need sound original files.
    json document = json::parse(text);
    std::vector<json*> nodes;
    for (json* node : Nodes(document))
        if (wanted(*node)) nodes.push_back(node);
    // With no value of the wanted kind, the raw text becomes the whole file.
    if (nodes.empty()) return raw;
    *nodes[Pick(rng, nodes.size())] = "@@FUZZ@@";
    // The marker goes through dump as an ordinary string and is swapped afterwards, because a json
    // value could not hold text such as NaN. With raw 1e400, {"a":5} ends up holding "a": 1e400.
    // The root may be picked too, which leaves raw alone.
    std::string out = document.dump(1);
    out.replace(out.find(Marker), Marker.size(), raw);
    return out;
}

std::string Repeated(const std::string& part, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

std::string Truncate(const std::string& text, Rng& rng) {
    size_t last = text.find_last_not_of(" \n\r\t");
    // Cuts off at least the last character that is not blank, since losing only trailing blanks
    // would leave a sound file that mustRefuse expects to fail. For "{}" and a newline, last is 1,
    // so the kept length is 0 or 1. Blank text is cut to nothing.
    return text.substr(0, Pick(rng, last == std::string::npos ? 1 : last + 1));
}

// The new value may happen to have the type of the old one, so acceptance is no fault in the table
// below.
std::string WrongType(const std::string& text, Rng& rng) {
    const char* values[] = {"\"text\"", "12", "-3.5", "true", "null", "[]", "{}", "[1, \"a\"]", "{\"x\": 1}"};
    return ReplaceNode(text, rng, PickFrom(rng, values));
}

std::string MissingKey(const std::string& text, Rng& rng) {
    json document = json::parse(text);
    std::vector<json*> objects;
    for (json* node : Nodes(document))
        if (node->is_object() && !node->empty()) objects.push_back(node);
    // No object has a key to lose, so the case becomes an empty file.
    if (objects.empty()) return "";
    json& object = *objects[Pick(rng, objects.size())];
    auto key = object.begin();
    std::advance(key, Pick(rng, object.size()));
    object.erase(key);
    return document.dump(1);
}

// Puts in values at or past the limits of common types: 1e39 exceeds a float, 2147483648 is one
// more than a signed 32-bit integer holds, and the last is the unsigned 64-bit maximum. Any value
// can be hit, not only numbers.
std::string HugeNumber(const std::string& text, Rng& rng) {
    const char* values[] = {"1e39",    "-1e39",      "1e308",
                            "-1e308",  "3.4e38",     "1e5",
                            "-100000", "2147483648", "9223372036854775807",
                            "18446744073709551615"};
    return ReplaceNode(text, rng, PickFrom(rng, values));
}

std::string NonFinite(const std::string& text, Rng& rng) {
    // 1e400 is valid JSON grammar but overflows a double, while NaN and Infinity are not JSON at
    // all, so both the number conversion and the parser are tried.
    const char* values[] = {"1e400", "-1e400", "NaN", "Infinity", "-Infinity", "1e999999"};
    return ReplaceNode(text, rng, PickFrom(rng, values), [](const json& v) { return v.is_number(); });
}

std::string DeepNesting(const std::string& text, Rng& rng) {
    const size_t depths[] = {17, 100, 50000};
    const size_t depth = PickFrom(rng, depths);
    // Arrays or objects with equal chance; the object form needs a value at its core, hence the 1.
    const std::string nested = Pick(rng, 2) ? Repeated("[", depth) + Repeated("]", depth)
                                            : Repeated("{\"a\":", depth) + "1" + Repeated("}", depth);
    return ReplaceNode(text, rng, nested);
}

std::string BadUtf8(const std::string& text, Rng& rng) {
    const char* values[] = {"\"ab\xff\"", "\"\xc3\x28\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"",
                            "\"\xf8\x88\x80\x80\x80\"", "\"\\ud800\"", "\"x\xe2\x82\""};
    return ReplaceNode(text, rng, PickFrom(rng, values), [](const json& v) { return v.is_string(); });
}

std::string AbsurdCount(const std::string& text, Rng& rng) {
    json document = json::parse(text);
    std::vector<json*> lists;
    for (json* node : Nodes(document))
        if (node->is_array() && !node->empty()) lists.push_back(node);
    // Without a list to grow, the whole file is repeated as the elements of one array: 5000 copies
    // and a closing 0, which also avoids a trailing comma.
    if (lists.empty()) return "[" + Repeated(text + ",", 5000) + "0]";
    json& list = *lists[Pick(rng, lists.size())];
    // Copied out first, because push_back may move the list's storage and leave a reference
    // dangling.
    const json element = list[Pick(rng, list.size())];
    for (int i = 0; i < 5000; ++i) list.push_back(element);
    return document.dump();
}

std::string SmallNumber(const std::string& text, Rng& rng) {
    const char* values[] = {"0", "-1", "-0.0", "0.5", "1"};
    return ReplaceNode(text, rng, PickFrom(rng, values), [](const json& v) { return v.is_number(); });
}

// Flips one bit of one byte, so '2' can become '3'. Such a change may still be sound content, so
// the table does not demand a refusal. The text must not be empty.
std::string FlipByte(const std::string& text, Rng& rng) {
    std::string out = text;
    out[Pick(rng, out.size())] ^= char(1 << Pick(rng, 8));
    return out;
}

struct Mutation {
    const char* name;
    // When set, JudgeLoad treats a load without errors as a fault.
    bool mustRefuse;  // no content so damaged can be sound
    std::string (*apply)(const std::string&, Rng&);
};

// A case number selects its row by position, so adding, removing or reordering rows changes which
// mutation an old case number reproduces.
const Mutation Mutations[] = {
    {"truncation", true, Truncate},         {"wrong type", false, WrongType},
    {"missing key", false, MissingKey},     {"huge number", true, HugeNumber},
    {"non-finite number", true, NonFinite}, {"deep nesting", true, DeepNesting},
    {"bad UTF-8", true, BadUtf8},           {"absurd count", true, AbsurdCount},
    {"small number", false, SmallNumber},   {"flipped bit", false, FlipByte},
};
constexpr int MutationCount = int(std::size(Mutations));

// The text stays the undamaged original: mutations work on copies, and RunCase writes it back
// after each case.
struct ContentFile {
    std::string name;  // relative to the content folder, as errors name it
    std::string text;
};

std::vector<ContentFile> ReadContent(const std::string& dir) {
    std::vector<ContentFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), dir).string(), text.str()});
    }
    // Directory iteration has no fixed order, and MakeCase picks files by index; without the sort
    // one seed could yield different cases on different machines.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

// Points into Mutations and the caller's file list, so that vector must outlive the case and must
// not grow meanwhile.
struct Case {
    const Mutation* mutation;
    const ContentFile* file;
    std::string text;
};

Case MakeCase(const std::vector<ContentFile>& files, uint64_t seed, int index) {
    // Each case gets its own generator, so it can be replayed without running those before it.
    // Seed 1 with index 7 starts from 1000003 + 7 = 1000010.
    Rng rng(seed * 1000003u + uint64_t(index));
    // Cycles through the table: index 12 takes row 2, the missing key. The index must not be
    // negative.
    const Mutation& mutation = Mutations[index % MutationCount];
    const ContentFile& file = files[Pick(rng, files.size())];
    return {&mutation, &file, mutation.apply(file.text, rng)};
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The loader of --check-content that reads `file` (the others would only read sound files).
std::vector<std::string> LoadFor(const std::string& dir, const std::string& file) {
    // rfind with position 0 is a prefix test: it can match only at the start of the name.
    if (file.rfind("stadiums/", 0) == 0) return Varnel::Dorvalo::StadiumFile::LoadAll(dir).errors;
    if (file.rfind("languages/", 0) == 0) return engine::LocalizationLibrary::Load(dir + "/languages");
    return Varnel::Dorvalo::ContentLoader::Load(dir).errors;
}

// 0 when the loaders behaved; otherwise the kind of fault.
int JudgeLoad(const Case& c, const std::vector<ContentFile>& files, const std::vector<std::string>& errors) {
    // These results travel as the child's exit code, and Outcome turns 3 and 4 back into words.
    if (c.mutation->mustRefuse && errors.empty()) return 3;
    for (const std::string& error : errors) {
        bool named = false;
        // The name of any content file will do, not only the damaged one, as a fault in one file
        // may show up as a mismatch reported against another.
        for (const ContentFile& f : files) named = named || error.find(f.name + ": ") != std::string::npos;
        if (!named || error.find('\n') != std::string::npos) return 4;
    }
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
#define DORVALO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DORVALO_ADDRESS_SANITIZER 1
#endif
#endif

// Keeps the load within a bound of what the process holds now (not under AddressSanitizer, whose
// shadow memory dwarfs any bound).
void LimitMemory() {
#ifndef DORVALO_ADDRESS_SANITIZER
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmData:", 0) != 0) continue;
        // The kernel gives VmData in kB, so the shift makes bytes. Seven characters skip the
        // label; stoull passes over the blanks and stops before the unit. For 5000 kB, used is
        // 5120000.
        const rlim_t used = rlim_t(std::stoull(line.substr(7))) << 10;
        const rlimit limit{used + MemoryHeadroom, used + MemoryHeadroom};
        // RunCase calls this in the child, so the parent stays unlimited. Allocations past the
        // limit fail, and an uncaught bad_alloc then aborts the child, which Outcome sees as a
        // signal.
        setrlimit(RLIMIT_DATA, &limit);
    }
#endif
}

const char* Outcome(int status, bool timedOut) {
    // Tested first, because a child killed for running too long also ends by a signal and would be
    // reported as a crash.
    if (timedOut) return "hang (over 10 s)";
    if (WIFSIGNALED(status)) return "crash, or memory over the limit";
    switch (WEXITSTATUS(status)) {
        case 0: return nullptr;
        case 3: return "damaged content accepted";
        case 4: return "an error that is not one line naming its file";
        // Other exit codes, such as those a sanitizer runtime ends the process with.
        default: return "failed";
    }
}

// Runs the loaders on the case in a child; the fault, or null when it behaved.
const char* RunCase(const Case& c, const std::vector<ContentFile>& files, const std::string& dir) {
    // The damaged text takes the place of the file in the working copy before the fork, so the
    // child's loader finds it under its usual name.
    WriteFile(dir + "/" + c.file->name, c.text);
    const pid_t child = fork();
    if (child == 0) {
        LimitMemory();
        // _exit skips the exit handlers and leaves inherited stdio buffers unflushed, so output
        // the parent has not yet written does not appear twice.
        _exit(JudgeLoad(c, files, LoadFor(dir, c.file->name)));
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    bool timedOut = false;
    // WNOHANG makes waitpid return 0 while the child runs, which leaves room to check the clock
    // between polls.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > TimeLimit) {
            kill(child, SIGKILL);
            // Collects the killed child, so no zombie stays behind.
            waitpid(child, &status, 0);
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Restores the original once the child has ended, so the next case again has a single damaged
    // file.
    WriteFile(dir + "/" + c.file->name, c.file->text);
    return Outcome(status, timedOut);
}

struct Options {
    int cases = 300;
    int first = 0;
    uint64_t seed = 1;
    // A negative value means a normal run; from 0 up it is the case to show.
    int show = -1;
    std::string contentDir;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--cases") o.cases = std::stoi(value);
        else if (arg == "--first") o.first = std::stoi(value);
        else if (arg == "--seed") o.seed = std::stoull(value);
        else if (arg == "--show") o.show = std::stoi(value);
        else if (arg == "--content-dir") o.contentDir = value;
        else return false;
    }
    // Options come in pairs after the program name, so a valid argc is odd. A lone --cases gives
    // argc 2: the loop never runs and the result is false.
    return argc % 2 == 1;
}

// Loads without a child, time limit or memory limit, so a crash or hang happens in this very
// process.
int Show(const Case& c, const std::vector<ContentFile>& files, const std::string& dir) {
    WriteFile(dir + "/" + c.file->name, c.text);
    std::printf("%s of %s (%zu bytes):\n%.400s\n", c.mutation->name, c.file->name.c_str(), c.text.size(), c.text.c_str());
    // The listing above stops at 400 bytes; FUZZ_DUMP names a path that receives the full text.
    if (getenv("FUZZ_DUMP")) WriteFile(getenv("FUZZ_DUMP"), c.text);
    const std::vector<std::string> errors = LoadFor(dir, c.file->name);
    for (const std::string& error : errors) std::printf("  %.300s\n", error.c_str());
    return JudgeLoad(c, files, errors);
}

}  // namespace

// Copies the content to a temporary directory, then either shows one case or runs a range of them
// and prints totals per mutation. Exit code 0 means no faults, 1 failed cases and 2 a bad command
// line or setup; with --show it is the verdict of JudgeLoad.
int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: dorvalo_content_fuzz [--cases N] [--seed S] [--first K] [--content-dir DIR] [--show K]\n");
        return 2;
    }
    const std::string source = engine::ContentDirectory::Find(o.contentDir);
    if (source.empty()) return 2;
    engine::Debug::SetQuiet(true);
    std::string dir = (fs::temp_directory_path() / "dorvalo-fuzz-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 2;
    // The cases overwrite files in place, so they work on this copy and leave the source folder
    // unchanged.
    fs::copy(source, dir, fs::copy_options::recursive);
    const std::vector<ContentFile> files = ReadContent(dir);

    if (o.show >= 0) {
        const int verdict = Show(MakeCase(files, o.seed, o.show), files, dir);
        fs::remove_all(dir);
        return verdict;
    }
    std::map<std::string, int> tried, failed;
    int failures = 0;
    for (int index = o.first; index < o.first + o.cases; ++index) {
        const Case c = MakeCase(files, o.seed, index);
        ++tried[c.mutation->name];
        if (const char* fault = RunCase(c, files, dir)) {
            ++failures;
            ++failed[c.mutation->name];
            std::printf("case %d (seed %llu): %s of %s: %s\n", index, (unsigned long long)o.seed, c.mutation->name,
                        c.file->name.c_str(), fault);
        }
    }
    fs::remove_all(dir);
    // failed[name] adds a zero for a mutation that never failed, so its row still prints.
    for (const auto& [name, count] : tried) std::printf("  %-18s %5d tried, %d failed\n", name.c_str(), count, failed[name]);
    std::printf("content fuzz: %d cases from %d (seed %llu), %d failed\n", o.cases, o.first, (unsigned long long)o.seed,
                failures);
    return failures == 0 ? 0 : 1;
}
