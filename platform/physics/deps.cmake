# Rigid bodies, colliders, joints and queries run on Bullet. The imported target gives its
# include folder to consumers as SYSTEM, so Bullet's headers never trip -Werror.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(ragbox_platform PUBLIC PkgConfig::BULLET)
