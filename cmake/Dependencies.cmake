# Every third-party library comes from the system (Debian packages, see scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# libcurl and ENet are installed for the web requests and the network play to come; they are
# looked up here once code links them.
if(LUDO_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LUDO_BUILD_BENCHES)
  find_package(benchmark REQUIRED)
endif()
