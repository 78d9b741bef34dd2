# Fails when a source of calorama_core includes a Qt Widgets header, in any spelling:
# <QWidget>, <QtWidgets/QPushButton>, <QtWidgets>, "qwidget.h"...
#   cmake -DSOURCES="a.cpp|b.h" -DWIDGETS_DIR=... -DALLOWED_DIRS="gui|core" -P CheckCoreIncludes.cmake
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" allowed_dirs "${ALLOWED_DIRS}")

file(GLOB widget_headers RELATIVE "${WIDGETS_DIR}" "${WIDGETS_DIR}/*")
# A few forwarding headers exist in Qt Gui as well; those are allowed.
foreach(dir ${allowed_dirs})
    file(GLOB allowed RELATIVE "${dir}" "${dir}/*")
    list(REMOVE_ITEM widget_headers ${allowed})
endforeach()

set(failures "")
foreach(source ${sources})
    if(NOT source MATCHES "\\.(h|cpp)$" OR NOT EXISTS "${source}")
        continue()
    endif()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
        if(header MATCHES "^QtWidgets(/|$)")
            list(APPEND failures "${source}: ${header}")
        else()
            list(FIND widget_headers "${header}" found)
            if(found GREATER -1)
                list(APPEND failures "${source}: ${header}")
            endif()
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "calorama_core must not include Qt Widgets:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} core sources checked: no Qt Widgets include")
