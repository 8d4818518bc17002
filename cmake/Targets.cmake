# Collects the C++ sources below the given folders.
function(lexiroam_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard headers that nearly every file needs, and any further ones given.
function(lexiroam_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string>
    <unordered_map> <unordered_set> <variant> <vector> ${ARGN})
endfunction()

# Compiles the Java sources below `folder` into lib/<name>.jar, against the jars of the targets in USES.
function(lexiroam_jar name folder)
  cmake_parse_arguments(ARG "" "" USES ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)

  set(jar ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${name}.jar)
  set(classes ${CMAKE_CURRENT_BINARY_DIR}/${name}-classes)
  list(TRANSFORM ARG_USES REPLACE "(.+)" "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/\\1.jar" OUTPUT_VARIABLE used_jars)
  string(JOIN ":" classpath ${JAVA_LIBRARIES} ${used_jars})
  add_custom_command(
    OUTPUT ${jar}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
    COMMAND ${JDK_HOME}/bin/javac -J-XX:TieredStopAtLevel=1 -J-XX:+UseSerialGC -encoding UTF-8 -proc:none
            -Xlint:all,-path,-serial -Werror -cp ${classpath} -d ${classes} ${sources}
    COMMAND ${JDK_HOME}/bin/jar --create --no-compress --file ${jar} -C ${classes} .
    DEPENDS ${sources} ${used_jars}
    COMMENT "Building ${name}.jar"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${jar})
  if(ARG_USES)
    add_dependencies(${name} ${ARG_USES})
  endif()
endfunction()

# Writes bin/<name>, which runs `main_class` with the game's JVM and flags, on the jars of the targets in JARS.
function(lexiroam_java_program name main_class)
  cmake_parse_arguments(ARG "" "" JARS ${ARGN})
  list(TRANSFORM ARG_JARS REPLACE "(.+)" "$home/lib/\\1.jar" OUTPUT_VARIABLE jars)
  string(JOIN ":" CLASS_PATH ${JAVA_LIBRARIES} ${jars})
  set(MAIN_CLASS ${main_class})
  if(LEXIROAM_SANITIZE)
    # The sanitizer must be in the process before the JVM, and leave the JVM its signals.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
                    OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(ENVIRONMENT "export LD_PRELOAD=${asan}:libstdc++.so.6 ASAN_OPTIONS=handle_segv=0:detect_leaks=0")
    set(JAVA_OPTIONS "-Xcheck:jni -XX:TieredStopAtLevel=1")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/host/lexiroam.in ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name} @ONLY)
endfunction()
