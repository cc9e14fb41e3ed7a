# SPDX-License-Identifier: GPL-3.0-or-later
# Run with -DPROGRAM=... -DOUTPUT=...: writes the manual page that the program prints, in
# English whatever the language of the machine that builds it.
set(ENV{LC_ALL} C)
set(ENV{LANG} C)
unset(ENV{LANGUAGE})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAM} --man-page
                OUTPUT_FILE ${OUTPUT}.part
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT}.part)
    message(FATAL_ERROR "${PROGRAM} --man-page failed: ${result}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
