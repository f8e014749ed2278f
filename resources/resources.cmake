# Images are drawn as SVG sources and rendered to PNG at build time; the resource collection
# is then compiled from the rendered images and the built-in text files.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB PELUN_SVGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Imag/*.svg)
set(PELUN_IMAG_DIR ${CMAKE_BINARY_DIR}/resources/Imag)
file(MAKE_DIRECTORY ${PELUN_IMAG_DIR})
set(PELUN_IMAGES "")
set(QRC_IMAG "")
foreach(svg ${PELUN_SVGS})
    get_filename_component(name ${svg} NAME_WE)
    set(png ${PELUN_IMAG_DIR}/${name}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${RSVG_CONVERT} -o ${png} ${svg}
                       DEPENDS ${svg} VERBATIM)
    list(APPEND PELUN_IMAGES ${png})
    string(APPEND QRC_IMAG "    <file alias=\"Imag/${name}.png\">${png}</file>\n")
endforeach()
add_custom_target(pelun_images DEPENDS ${PELUN_IMAGES})

file(GLOB PELUN_HELP CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Help/*)
set(QRC_HELP "")
foreach(f ${PELUN_HELP})
    get_filename_component(name ${f} NAME)
    string(APPEND QRC_HELP "    <file alias=\"Help/${name}\">${f}</file>\n")
endforeach()

set(PELUN_QRC ${CMAKE_BINARY_DIR}/resources/PELun.qrc)
file(CONFIGURE OUTPUT ${PELUN_QRC} CONTENT
"<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${QRC_IMAG}${QRC_HELP}</qresource>\n</RCC>\n")

set(PELUN_RCC_CPP ${CMAKE_BINARY_DIR}/resources/qrc_PELun.cpp)
add_custom_command(OUTPUT ${PELUN_RCC_CPP}
                   COMMAND Qt6::rcc --name PELun -o ${PELUN_RCC_CPP} ${PELUN_QRC}
                   DEPENDS ${PELUN_QRC} ${PELUN_IMAGES} ${PELUN_HELP} VERBATIM)
set(PELUN_RESOURCE_CPP ${PELUN_RCC_CPP})
# The collection on its own, for the program and for tests that link the kit alone: linked
# as objects, its images are registered at start without a call.
add_library(pelun_resources OBJECT ${PELUN_RESOURCE_CPP})
target_link_libraries(pelun_resources PUBLIC Qt6::Core)
