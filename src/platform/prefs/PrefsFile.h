// The preference table inside prefs.sqlite: opening with damage checks, loading, transactional writes.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

class SqliteDatabase;
class SqliteStatement;

using PrefsValue = std::variant<int, std::string>;
using PrefsMap = std::unordered_map<std::string, PrefsValue>;
using PrefsKeySet = std::unordered_set<std::string>;

class PrefsFile {
public:
    enum class OpenResult {
        Ready,        // values loaded (or a new empty store created)
        Damaged,      // not ours or broken: the caller sets the file aside
        Unavailable,  // cannot be opened right now (permissions, I/O): leave the file alone
    };

    explicit PrefsFile(std::string path);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Checks the file and fills `loaded` with every stored key. Problem() explains a failure.
    OpenResult Open(PrefsMap& loaded);
    const std::string& Problem() const { return problem_; }
    const std::string& Path() const { return path_; }

    // One transaction: clears the table first when `wipe`, then writes each key of `changed`
    // that is in `values` and deletes each one that is not. All or nothing.
    bool Write(const PrefsMap& values, const PrefsKeySet& changed, bool wipe);

    // Renames the store and its WAL side files, exactly as they were found, to
    // "<path>.damaged-<local time>", never over an existing file. Returns the new name, or ""
    // with `error` filled.
    static std::string MoveAside(const std::string& path, std::string& error);

private:
    OpenResult Fail(OpenResult result, std::string problem);
    OpenResult FailFromDatabase(const char* what);
    bool PassesQuickCheck(std::string& report);
    OpenResult PrepareSchema();
    bool Load(PrefsMap& loaded);
    bool WriteKeys(const PrefsMap& values, const PrefsKeySet& changed, bool wipe);

    std::string path_;
    std::string problem_;
    std::unique_ptr<SqliteDatabase> db_;
    std::unique_ptr<SqliteStatement> replace_;
    std::unique_ptr<SqliteStatement> delete_;
};

}  // namespace engine
