# The third-party libraries of the browser build, prepared by scripts/web-toolchain.sh in
# LUDO_WEB_PREFIX: the header-only ones copied from Debian's packages, SDL2, SDL2_ttf,
# freetype and libcrypto built for WebAssembly. They take the names the desktop build's
# find_package and pkg-config give, so the rest of the tree links them the same way.
set(LUDO_WEB_PREFIX /opt/ludo-web CACHE PATH "Where the browser builds of the libraries live")
set(web_include ${LUDO_WEB_PREFIX}/include)
set(web_lib ${LUDO_WEB_PREFIX}/lib)

find_package(Threads)
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED)
endif()

foreach(name IN ITEMS spdlog::spdlog CLI11::CLI11 glm::glm nlohmann_json::nlohmann_json)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE ${web_include})
endforeach()
# spdlog and fmt as headers only.
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)

add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION ${web_lib}/libcrypto.a)
target_include_directories(OpenSSL::Crypto SYSTEM INTERFACE ${web_include})

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE ${web_include}/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2.a)
