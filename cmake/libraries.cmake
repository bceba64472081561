# The third-party libraries, and the guard that keeps the system ones out of the game's code.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(GTest REQUIRED)

foreach(library sdl2 glesv2 freetype2 bullet openal imgui stb sqlite3 openssl libsodium libcurl
                cpp-httplib libenet)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()

# These headers lie on the compiler's default path, so linking privately does not hide them.
# Targets that link quib_guard find a header of the same name first, which stops the build.
foreach(header SDL2/SDL.h GLES3/gl3.h bullet/btBulletDynamicsCommon.h AL/al.h AL/alc.h sqlite3.h
               curl/curl.h enet/enet.h httplib.h)
    file(CONFIGURE OUTPUT guard/${header}
         CONTENT "#error \"Only platform/ and server/ may include ${header}\"\n")
endforeach()
add_library(quib_guard INTERFACE)
target_include_directories(quib_guard INTERFACE ${PROJECT_BINARY_DIR}/guard)
