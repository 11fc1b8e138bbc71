# The service's forecasts from the upstream (Locationforecast 2.0): the
# source with its cache rules, and the fake upstream that tests, benchmarks
# and a local run use instead of the internet.
set(upstream_dir ${CMAKE_CURRENT_LIST_DIR})
# With the sources: it implements ForecastSource over the store's ForecastCache.
teesky_add_layer(teesky_server_met_upstream FOLDERS server/met BELOW teesky_server_sources)
target_sources(teesky_server_met_upstream PRIVATE
    ${upstream_dir}/upstreamhttp.h ${upstream_dir}/upstreamhttp.cpp
    ${upstream_dir}/upstreamsettings.h ${upstream_dir}/upstreamsettings.cpp
    ${upstream_dir}/upstreamratelimiter.h ${upstream_dir}/upstreamratelimiter.cpp
    ${upstream_dir}/upstreammemorycache.h ${upstream_dir}/upstreammemorycache.cpp
    ${upstream_dir}/metforecastsource.h ${upstream_dir}/metforecastsource.cpp)
target_compile_definitions(teesky_server_met_upstream PRIVATE
    TEESKY_SERVICE_VERSION="${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
target_link_libraries(teesky_server_met_upstream PUBLIC Qt6::Core Qt6::Network Qt6::Gui Qt6::Sql)
# convertLocationforecast (metconversion.h) comes from whoever links this.

set(fake_dir ${PROJECT_SOURCE_DIR}/tests/server/met)
add_library(teesky_fakeupstream STATIC ${fake_dir}/fakeupstream.h ${fake_dir}/fakeupstream.cpp)
target_include_directories(teesky_fakeupstream PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(teesky_fakeupstream PUBLIC Qt6::Core Qt6::Network)
target_compile_definitions(teesky_fakeupstream PUBLIC TEESKY_UPSTREAM_FIXTURES="${fake_dir}/fixtures")

qt_add_executable(fake-upstream ${fake_dir}/fake-upstream-main.cpp)
target_link_libraries(fake-upstream PRIVATE teesky_fakeupstream)

# Until the real converter is linked here: a stand-in that reads the JSON and
# wraps it, with the converter's signature.
add_library(teesky_upstream_standinconversion STATIC ${fake_dir}/standinconversion.cpp)
target_link_libraries(teesky_upstream_standinconversion PUBLIC teesky_server_met_upstream)

if(BUILD_TESTING)
    qt_add_executable(tst_metforecastsource ${fake_dir}/tst_metforecastsource.cpp)
    target_link_libraries(tst_metforecastsource PRIVATE
        teesky_server_met_upstream teesky_upstream_standinconversion teesky_fakeupstream Qt6::Test)
    # Tables of cases read better with plain literals, as in the other tests.
    target_compile_options(tst_metforecastsource PRIVATE -UQT_NO_CAST_FROM_ASCII -UQT_NO_CAST_TO_ASCII)
    add_test(NAME tst_metforecastsource COMMAND tst_metforecastsource)
    set_tests_properties(tst_metforecastsource PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endif()
