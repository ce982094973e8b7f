// Prepared statement: binding, stepping and reading columns.
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/prefs/SqliteDatabase.h"

namespace engine {

// Wraps one compiled statement for a cycle of binding, stepping and resetting. When the connection
// is not open or the SQL does not compile, stmt_ stays null, which IsValid() reports.
SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) {
    if (db.IsOpen()) sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::Bind(int index, int value) { sqlite3_bind_int(stmt_, index, value); }

void SqliteStatement::Bind(int index, std::string_view value) {
    // Explicit length: strings may hold any bytes, including NUL.
    sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

SqliteStatement::StepResult SqliteStatement::Step() {
    switch (sqlite3_step(stmt_)) {
        case SQLITE_ROW: return StepResult::Row;
        case SQLITE_DONE: return StepResult::Done;
        default: return StepResult::Error;
    }
}

// A returned row counts as failure here. The outcome is saved before Reset(), which runs on every
// path.
bool SqliteStatement::Run() {
    const bool done = Step() == StepResult::Done;
    Reset();
    return done;
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps bound values, so without this a parameter not bound again would reuse
    // the previous run's value instead of NULL.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int(stmt_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // SQL NULL becomes an empty string. The size is read after the text call, which may convert
    // the value and change its length.
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
}

}  // namespace engine
