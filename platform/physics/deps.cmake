# Rigid bodies, colliders, joints and queries run on Bullet. The imported target gives its
# include folder as SYSTEM, so Bullet's headers never trip -Werror; no header of the layer
# that other layers read includes Bullet.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET GLOBAL bullet)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::BULLET)
