# pavilo_add_library(<folder> SOURCES <file>... [QML <file>...] [SINGLETONS <file>...] [LINKS <target>...]
#                    [PRIVATE_LINKS <target>...])
#
# Makes the static library pavilo::<folder>. Its headers are included as "<folder>/Name.h" and are found only by
# targets that link it, which is what keeps the layers apart. With QML files it is also the module Pavilo.<Folder>,
# which every program that links the library, directly or not, can import from qrc:/qt/qml.
#
# With Qt 6.4:
# - a QML file sees its own module's C++ types only if it imports that module;
# - qmllint resolves base classes and property types only by their full names (pavilo::Page);
# - "pragma ComponentBehavior: Bound" suits delegates, but breaks a Loader's sourceComponent and a view's header or
#   footer that are declared in the same file.
function(pavilo_add_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;QML;SINGLETONS;LINKS;PRIVATE_LINKS")
    set(target pavilo_${folder})
    add_library(${target} STATIC ${arg_SOURCES})

    set(includeRoot ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${includeRoot})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${includeRoot}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${includeRoot})
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})

    if(arg_QML)
        _pavilo_add_qml_module(${target} ${folder} "${arg_QML}" "${arg_SINGLETONS}")
        add_library(pavilo::${folder} ALIAS ${target}_module)
    else()
        add_library(pavilo::${folder} ALIAS ${target})
    endif()
endfunction()

function(_pavilo_add_qml_module target folder files singletons)
    string(SUBSTRING ${folder} 0 1 initial)
    string(SUBSTRING ${folder} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    set(name ${initial}${rest})

    # qmllint looks for the C++ types that a module's own types refer to in the modules that it depends on.
    get_property(modulesBelow GLOBAL PROPERTY PAVILO_QML_MODULES)
    get_target_property(links ${target} LINK_LIBRARIES)
    set(dependencies QtQuick)
    foreach(module IN LISTS modulesBelow)
        string(TOLOWER pavilo::${module} library)
        if(library IN_LIST links)
            list(APPEND dependencies Pavilo.${module})
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY PAVILO_QML_MODULES ${name})

    # Compiling QML ahead of time slows the build. Without it, the engine compiles each file at its first use.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(compilation NO_CACHEGEN)
    endif()

    set_source_files_properties(${singletons} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    qt_add_qml_module(${target}
        URI Pavilo.${name}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        CLASS_NAME Pavilo${name}Plugin
        DEPENDENCIES ${dependencies}
        QML_FILES ${files} ${singletons}
        ${compilation})
    # Byte code behaves as it does in a development build, which Qt 6.4's translation to C++ does not promise.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # Each file of byte code includes half of Qt, so a module's are compiled as one.
    get_target_property(byteCode ${target} SOURCES)
    list(FILTER byteCode INCLUDE REGEX "/qmlcache/.*_qml\\.cpp$")
    set_source_files_properties(${byteCode} PROPERTIES UNITY_GROUP qml)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # The generated type registration includes headers by their bare names.
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Qml)

    # The linker drops a static plugin that nothing refers to, so the reference goes into each program as an object.
    set(importer ${CMAKE_CURRENT_BINARY_DIR}/${target}_import.cpp)
    file(CONFIGURE OUTPUT ${importer} CONTENT "#include <QtPlugin>\nQ_IMPORT_PLUGIN(Pavilo${name}Plugin)\n")
    add_library(${target}_import OBJECT ${importer})
    set_target_properties(${target}_import PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target}_import PRIVATE Qt6::Core)

    add_library(${target}_module INTERFACE)
    target_link_libraries(${target}_module INTERFACE $<TARGET_OBJECTS:${target}_import> ${target}plugin ${target})
    add_dependencies(${target}_module ${target}_import)
endfunction()

# pavilo_add_tests(<folder> SOURCES <file>... [LINKS <target>...])
#
# Makes the program test-<folder>. Each of its cases is a CTest test of its own, labelled <folder>.
function(pavilo_add_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    set(target test-${folder})
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE pavilo_testmain ${arg_LINKS})
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin
        CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/own-display)
    gtest_discover_tests(${target}
        TEST_PREFIX ${folder}.
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        PROPERTIES LABELS ${folder} TIMEOUT 240)
endfunction()
