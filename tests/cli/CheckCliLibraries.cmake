# Fails when calorama-cli itself needs a Qt library that only drawing or the windows use, Qt Gui
# included: those come from its drawing module, loaded by the commands that draw.
#   cmake -DPROGRAM=path/to/calorama-cli -P CheckCliLibraries.cmake
execute_process(COMMAND readelf --dynamic "${PROGRAM}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "libQt6[A-Za-z]+" needed "${dynamic}")
list(TRANSFORM needed REPLACE "^lib" "")
set(unwanted ${needed})
list(FILTER unwanted INCLUDE REGEX "^Qt6(Gui|Widgets|Svg|Charts|Multimedia|PrintSupport|Network|OpenGL|WebEngine)")
list(JOIN unwanted ", " text)
if(unwanted)
    message(FATAL_ERROR "calorama-cli needs ${text}")
endif()
list(JOIN needed ", " text)
message(STATUS "calorama-cli needs ${text}")
