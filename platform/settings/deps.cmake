# The settings store keeps its values in SQLite. Imported targets from pkg-config give their
# include folders as SYSTEM, so SQLite's header never trips -Werror.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET GLOBAL sqlite3)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::SQLITE3)
