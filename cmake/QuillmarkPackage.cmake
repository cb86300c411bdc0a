# The Debian package, through CPack: `cpack -G DEB` in a build folder, or
# scripts/package. Its dependencies on shared libraries come from
# dpkg-shlibdeps; the desktop's caches (file types, icons, menu) are brought
# up to date by the triggers of the packages that own them.
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VENDOR "the Quillmark developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gradebook for teachers")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillmark keeps the grades of one class in one gradebook file: students\n\
down the side, graded works across, entries typed as points, letters or text\n\
with a note. Every average follows as the teacher types; grades carry points,\n\
weight, category, extra credit and curve, and a gradebook can be protected\n\
with a password. quillmark-cli shows and converts gradebooks from a terminal.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(QM_PACKAGE_MAINTAINER "Quillmark developers <quillmark@localhost>" CACHE STRING
  "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QM_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QM_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tool bar's and the window's SVG icons are drawn by plugins that no
# library of the program links, so dpkg-shlibdeps cannot find them. The CSV
# reader and writer (libcsv), the workbook writer (libxlsxwriter) and libsodium,
# which encrypts protected gradebooks, are named as well, so that the package
# says so whatever the link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libcsv3, libxlsxwriter4, libsodium23, zlib1g")
# Reports name Arial, which Liberation Sans stands in for with the same metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")

include(CPack)
