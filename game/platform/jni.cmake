# JNI headers for the host bridge. The bridge is built on the desktop too, so that the same
# code Android runs is tested against a real JVM (tests/jni); the game itself needs only the
# headers, never libjvm.
#
# On Debian, default-jdk-headless (scripts/setup.sh) provides them. Without JAVA_HOME, the
# JDK is the one behind `javac` on the PATH, so headers, libjvm and the compiled test classes
# all come from one JDK even when several are installed.
if(NOT ANDROID AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(MAKEOVER_JAVAC javac)
  if(MAKEOVER_JAVAC)
    file(REAL_PATH "${MAKEOVER_JAVAC}" javac_real)
    cmake_path(GET javac_real PARENT_PATH javac_bin)
    cmake_path(GET javac_bin PARENT_PATH javac_home)
    if(EXISTS "${javac_home}/include/jni.h")
      set(JAVA_HOME "${javac_home}" CACHE PATH "JDK used for the JNI headers and the JVM tests")
    endif()
  endif()
endif()

# JVM only as an optional component: the default also asks for AWT, which a headless JDK
# does not ship.
find_package(JNI OPTIONAL_COMPONENTS JVM)
if(NOT JNI_FOUND)
  message(FATAL_ERROR "JNI headers (jni.h) not found: install default-jdk-headless "
                      "(scripts/setup.sh) or set JAVA_HOME to a JDK.")
endif()

# tests/jni includes this file too, for the same JDK choice.
if(TARGET game)
  target_include_directories(game SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
endif()
