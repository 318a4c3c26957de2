# The Debian package, made by CPack from the install rules (scripts/package):
# the program, its menu entry, icons and metainfo under /usr. dpkg-shlibdeps
# finds the libraries the program links; its fonts are compiled in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrav)
set(CPACK_PACKAGE_VENDOR "The Kestrav developers")
set(CPACK_PACKAGE_CONTACT "The Kestrav developers <maintainers@users.noreply.c-seed-8fe0f1b3.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KESTRAV_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "virtual creep test, a materials testing exercise
Kestrav is a teaching exercise for a course in the mechanics of materials:
on screen, the student tests a prismatic specimen in uniaxial tension under
long-term loading at constant stress, computes the area, the force and the
stress, takes ten weekly readings of the elongation and builds the creep
diagram. Every answer is checked.

The wording of the exercise is Bulgarian.")
include(CPack)
