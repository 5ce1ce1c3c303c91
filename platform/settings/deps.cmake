# The settings store keeps its values in SQLite. Imported targets from pkg-config give their
# include folders to consumers as SYSTEM, so SQLite's header never trips -Werror.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
target_link_libraries(ragbox_platform PUBLIC PkgConfig::SQLITE3)
