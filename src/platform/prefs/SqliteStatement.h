// One prepared SQLite statement, finalized on destruction. Values only ever enter through Bind.
#pragma once
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

class SqliteDatabase;

class SqliteStatement {
public:
    enum class StepResult { Row, Done, Error };

    SqliteStatement(SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False when the statement failed to compile (the database says why).
    bool IsValid() const { return stmt_ != nullptr; }

    // Parameter indices start at 1, as in SQL.
    void Bind(int index, int value);
    void Bind(int index, std::string_view value);
    StepResult Step();
    // Steps once and expects no row back; resets so the statement can be bound again.
    bool Run();
    void Reset();

    // Column indices start at 0.
    int ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
