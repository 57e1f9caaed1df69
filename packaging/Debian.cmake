# The Debian package, made by `cpack -G DEB` in a Release build. It installs
# for every user of the machine below /usr: both programs, the launcher, the
# metainfo, the icons, the compressed manual pages, the copyright file and
# the changelog, and HKEY_LOCAL_MACHINE naming the package's data folder.
# The hive is an ordinary file of the package, so removing the package
# removes it. The desktop's caches are refreshed by the dpkg triggers of
# desktop-file-utils (launcher), hicolor-icon-theme (icons) and man-db
# (manual pages), so the package has no maintainer scripts. It defines no
# MIME type system-wide: `.att` becomes a type for each user who associates
# it, in that user's own MIME database. The installation's messages folder
# is left out: owned by root it would be of no use to anybody else, and each
# user saves into a folder of their own instead.

set(formwren_docdir "${CMAKE_INSTALL_DATADIR}/doc/formwren")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${formwren_docdir})
# A package without a Debian revision keeps its changelog as changelog.gz.
formwren_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz formwren_changelog)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${formwren_docdir})

set(CPACK_PACKAGE_NAME "formwren")
set(CPACK_PACKAGE_VENDOR "The Formwren developers")
set(CPACK_PACKAGE_CONTACT "The Formwren developers <support@formwren.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for mailed web-form attachments")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR "DEB")

# The installation step runs with DESTDIR pointing into the staging tree and
# the prefix the package installs to, so HKEY_LOCAL_MACHINE records /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# Every component but the installation's shared messages folder.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified machine_registry)

set(CPACK_DEBIAN_PACKAGE_NAME "formwren")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://formwren.example.org/")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "When a web form is sent by mail instead of being posted to a server, the
mail program saves the form's fields as an attachment, usually called
Postdata.att, in URL-encoded form. Formwren shows such a file decoded, one
field per line, in an editor box where the text can be edited, copied,
saved as a text message, reopened and printed through a print preview.
It opens .att files from the file manager and keeps to one window.
.
The package also holds formwren-decode, which decodes such files on the
command line.")
# The libraries come from the binaries; the platform plugins that show a
# window at all are a plugin package the libraries do not name, and libcups
# is opened only when a job is sent, so no binary names it either.
# libxlsxwriter writes the workbooks of the Submissions window and of
# formwren-decode --xlsx; it is named as well, so that the package says so
# even where the library is linked statically. uchardet guesses the
# encoding of a form that does not declare it, and is named for the same
# reason. Qt's own catalogues translate the texts of Qt's dialogs and buttons
# into the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcups2, libxlsxwriter4, libuchardet0, qt6-translations-l10n")
# Arial's metrics on printed pages, FreeSans for the forms' "MS Sans Serif",
# and the tools that refresh a user's MIME and desktop caches after an
# association.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-freefont-ttf, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")

include(CPack)
