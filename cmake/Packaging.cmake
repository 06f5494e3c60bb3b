# Where everything goes when installed, and the Debian package made of it with CPack.
# `cmake --install <build> --prefix <dir>` lays out the same tree as the package under any prefix:
#
#   bin/karvo-wheel-config                     launcher (per-user working folder, then the program)
#   lib/karvo-wheel-config/KarvoWheelConfig    the program
#   lib/karvo-wheel-config/install-device-access-rule   the privileged step, run through pkexec
#   share/polkit-1/actions/org.example.karvo.WheelConfig.policy   its polkit action
#   lib/udev/rules.d/70-karvo-wheel.rules      device access for the user at the seat
#   share/applications, share/metainfo, share/icons/hicolor (named by the application ID
#   org.example.karvo.WheelConfig), share/man/man1,
#   share/karvo-wheel-config/themes, share/doc/karvo-wheel-config

set(KARVO_HOMEPAGE "https://karvo.example.org/wheel-config" CACHE STRING "The project's home page")
set(KARVO_MAINTAINER "Karvo <support@karvo.example.org>" CACHE STRING "The package maintainer")
# The one application ID: desktop entry, AppStream component, icon, bus name and the window's
# application id (src/bus/BusNames.h). The commands keep their own names.
set(KARVO_APPSTREAM_ID "org.example.karvo.WheelConfig")
# The date of this version's release, for the AppStream metadata and the package's change log.
set(KARVO_RELEASE_DATE "2026-12-12")
set(KARVO_RELEASE_DATE_RFC2822 "Sat, 12 Dec 2026 12:00:00 +0000")

set(KARVO_PROGRAM_DIR lib/karvo-wheel-config)
set(KARVO_THEMES_DIR share/karvo-wheel-config/themes)
set(KARVO_DOC_DIR share/doc/karvo-wheel-config)
set(KARVO_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(KARVO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# The launcher (in bin) finds the program and the pictures relative to itself, so the tree may
# live under any prefix (and be moved).
configure_file(${KARVO_PACKAGING_DIR}/karvo-wheel-config.in ${KARVO_PACKAGING_OUT}/karvo-wheel-config @ONLY)
configure_file(${KARVO_PACKAGING_DIR}/${KARVO_APPSTREAM_ID}.metainfo.xml.in
  ${KARVO_PACKAGING_OUT}/${KARVO_APPSTREAM_ID}.metainfo.xml @ONLY)
# The privileged step of an installed copy: the installation script with the system's folders,
# and the polkit action that names it, so that the password dialog says which rule it installs.
# polkit reads actions only from /usr/share/polkit-1/actions, so the path is the package's.
set(KARVO_RULE_FOLDER_PLAIN /etc/udev/rules.d)
set(KARVO_RULE_FOLDER "'${KARVO_RULE_FOLDER_PLAIN}'")
set(KARVO_RULE_NAME 70-karvo-wheel.rules)
file(SHA256 ${KARVO_PACKAGING_DIR}/70-karvo-wheel.rules KARVO_RULE_HASH)
set(KARVO_UDEV_CONTROL "'/run/udev/control'")
set(KARVO_UDEVADM "'udevadm'")
set(KARVO_HELPER_PATH /usr/${KARVO_PROGRAM_DIR}/install-device-access-rule)
configure_file(${CMAKE_SOURCE_DIR}/src/setup/install-device-access-rule.in
  ${KARVO_PACKAGING_OUT}/install-device-access-rule @ONLY)
configure_file(${KARVO_PACKAGING_DIR}/${KARVO_APPSTREAM_ID}.policy.in
  ${KARVO_PACKAGING_OUT}/${KARVO_APPSTREAM_ID}.policy @ONLY)
configure_file(${KARVO_PACKAGING_DIR}/debian/copyright.in ${KARVO_PACKAGING_OUT}/copyright @ONLY)
configure_file(${KARVO_PACKAGING_DIR}/debian/changelog.in ${KARVO_PACKAGING_OUT}/changelog @ONLY)

# Manual pages and the change log are installed compressed; -n keeps the time stamp out, so the
# same sources give the same bytes.
find_program(KARVO_GZIP gzip REQUIRED)
set(KARVO_GZIPPED)
foreach(pair "${KARVO_PACKAGING_DIR}/karvo-wheel-config.1|karvo-wheel-config.1.gz"
             "${KARVO_PACKAGING_OUT}/changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 output)
  add_custom_command(OUTPUT ${KARVO_PACKAGING_OUT}/${output}
    COMMAND ${KARVO_GZIP} -9n -c ${source} > ${KARVO_PACKAGING_OUT}/${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND KARVO_GZIPPED ${KARVO_PACKAGING_OUT}/${output})
endforeach()
add_custom_target(karvo_packaging_files ALL DEPENDS ${KARVO_GZIPPED})

install(PROGRAMS ${KARVO_PACKAGING_OUT}/karvo-wheel-config DESTINATION bin)
install(FILES ${KARVO_PACKAGING_DIR}/70-karvo-wheel.rules DESTINATION lib/udev/rules.d)
install(PROGRAMS ${KARVO_PACKAGING_OUT}/install-device-access-rule DESTINATION ${KARVO_PROGRAM_DIR})
install(FILES ${KARVO_PACKAGING_OUT}/${KARVO_APPSTREAM_ID}.policy DESTINATION share/polkit-1/actions)
# The copy on the simulated base has a hidden entry of its own (the ID with ".Simulated"), so
# that a task bar never groups its window with the real copy's.
install(FILES ${KARVO_PACKAGING_DIR}/${KARVO_APPSTREAM_ID}.desktop
  ${KARVO_PACKAGING_DIR}/${KARVO_APPSTREAM_ID}.Simulated.desktop DESTINATION share/applications)
install(FILES ${KARVO_PACKAGING_OUT}/${KARVO_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${KARVO_PACKAGING_DIR}/icons/karvo-wheel-config.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${KARVO_APPSTREAM_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${KARVO_PACKAGING_DIR}/icons/karvo-wheel-config-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${KARVO_APPSTREAM_ID}.png)
endforeach()
install(FILES ${KARVO_PACKAGING_OUT}/karvo-wheel-config.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/themes/bg_dark.png ${CMAKE_SOURCE_DIR}/themes/bg_light.png
  DESTINATION ${KARVO_THEMES_DIR})
install(FILES ${KARVO_PACKAGING_OUT}/copyright ${KARVO_PACKAGING_OUT}/changelog.gz DESTINATION ${KARVO_DOC_DIR})

# The Debian package. Its dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvo-wheel-config)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Karvo)
set(CPACK_PACKAGE_CONTACT "${KARVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for the Karvo force-feedback wheel base")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KARVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KARVO_HOMEPAGE}")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Finds the Karvo USB force-feedback wheel base among the computer's HID
devices, reads its configuration into editors and writes edited
configuration back: steering, forces, filters, effect gains, PWM, encoder,
PID controller and joystick axes. Loads and saves the five profiles stored
on the device, applies the active one at start, shows the statistics the
base streams and logs what it reports.

The package includes a udev rule that gives the user at the seat access
to the wheel base, and a built-in simulated wheel base for trying the
program without hardware.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: Qt's platform plugins, which the window cannot start
# without and which libqt6gui6 only recommends; Qt's own translations, so that the standard
# buttons and dialogs speak the user's language beside the program's texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS pkexec)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${KARVO_PACKAGING_DIR}/debian/postinst ${KARVO_PACKAGING_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
