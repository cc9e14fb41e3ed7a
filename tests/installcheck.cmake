# SPDX-License-Identifier: GPL-3.0-or-later
# Run with -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=...: installs the build and checks the layout.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

include(GNUInstallDirs)
set(expected
    ${CMAKE_INSTALL_LIBDIR}/tessarays/tessarays
    ${CMAKE_INSTALL_LIBDIR}/tessarays/Quorvel_Tessarays_de.qm
    ${CMAKE_INSTALL_LIBDIR}/tessarays/Quorvel_Tessarays_fr.qm
    ${CMAKE_INSTALL_LIBDIR}/tessarays/Quorvel_Tessarays_es.qm
    ${CMAKE_INSTALL_LIBDIR}/tessarays/Quorvel_Tessarays_it.qm
    ${CMAKE_INSTALL_LIBDIR}/tessarays/Quorvel_Tessarays_nl.qm
    ${CMAKE_INSTALL_LIBDIR}/tessarays/Quorvel_Tessarays_pl.qm
    ${CMAKE_INSTALL_LIBDIR}/tessarays/Quorvel_Tessarays_pt.qm
    ${CMAKE_INSTALL_LIBDIR}/tessarays/Quorvel_Tessarays_sv.qm
    ${CMAKE_INSTALL_BINDIR}/tessarays
    ${CMAKE_INSTALL_DATADIR}/applications/${APP_ID}.desktop
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${CMAKE_INSTALL_DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${CMAKE_INSTALL_MANDIR}/man1/tessarays.1
    ${CMAKE_INSTALL_DATADIR}/doc/tessarays/copyright
    ${CMAKE_INSTALL_DATADIR}/doc/tessarays/examples/holidays.ics
    ${CMAKE_INSTALL_DATADIR}/doc/tessarays/examples/personal.ics)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()

if(NOT IS_SYMLINK ${PREFIX}/${CMAKE_INSTALL_BINDIR}/tessarays)
    message(FATAL_ERROR "bin/tessarays is not a link to the program")
endif()
file(REAL_PATH ${PREFIX}/${CMAKE_INSTALL_BINDIR}/tessarays resolved)
file(REAL_PATH ${PREFIX}/${CMAKE_INSTALL_LIBDIR}/tessarays/tessarays program)
if(NOT resolved STREQUAL program)
    message(FATAL_ERROR "bin/tessarays points at ${resolved}, not ${program}")
endif()

file(READ ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${APP_ID}.desktop desktop)
foreach(line "Name=Quorvel Tessarays" "Exec=tessarays" "Icon=${APP_ID}" "Categories=Office;")
    string(FIND "${desktop}" "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "desktop entry lacks '${line}'")
    endif()
endforeach()

file(READ ${PREFIX}/${CMAKE_INSTALL_MANDIR}/man1/tessarays.1 manual)
foreach(text ".TH TESSARAYS 1" "\\-\\-export" "\\-\\-locale")
    string(FIND "${manual}" "${text}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "manual page lacks '${text}'")
    endif()
endforeach()

file(READ ${PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(text "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
             "<project_license>GPL-3.0-or-later</project_license>" "<release version=")
    string(FIND "${metainfo}" "${text}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "metainfo lacks '${text}'")
    endif()
endforeach()
# No address that was only a placeholder.
file(GLOB_RECURSE installed_texts ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/*
     ${PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/*)
foreach(file IN LISTS installed_texts)
    file(READ ${file} content)
    string(FIND "${content}" "example" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "${file} names an example address")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
