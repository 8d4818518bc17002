find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 openal alsa sndfile libcurl pugixml)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)

file(GLOB JDK_CANDIDATES /usr/lib/jvm/java-17-openjdk-*)
find_path(JDK_HOME include/jni.h PATHS ${JDK_CANDIDATES} ENV JAVA_HOME NO_DEFAULT_PATH REQUIRED)

add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE ${JDK_HOME}/include ${JDK_HOME}/include/linux)

# Only for programs that embed a JVM; the library itself is loaded by one.
add_library(jvm INTERFACE)
target_link_libraries(jvm INTERFACE jni ${JDK_HOME}/lib/server/libjvm.so)

set(JAVA_LIBRARIES /usr/share/java/gson.jar /usr/share/java/sqlite-jdbc.jar /usr/share/java/picocli.jar)
