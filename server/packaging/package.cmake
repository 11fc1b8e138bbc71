# The teesky-service Debian package, built by CPack beside the app's: the
# app's install rules stay in the default component (package teesky), the
# service's go to the "service" component (package teesky-service).
include(GNUInstallDirs)
set(pkg_dir ${CMAKE_CURRENT_LIST_DIR})
install(TARGETS teesky-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT service)
install(FILES ${TEESKY_TZDATA_PATH} DESTINATION ${CMAKE_INSTALL_DATADIR}/teesky-service COMPONENT service)
install(FILES ${pkg_dir}/teesky-service.service DESTINATION lib/systemd/system COMPONENT service)
install(FILES ${pkg_dir}/teesky-service.sysusers DESTINATION lib/sysusers.d
        RENAME teesky-service.conf COMPONENT service)
# Absolute, so that it lands in /etc whatever the prefix; listed in conffiles.
install(FILES ${pkg_dir}/service.conf DESTINATION /etc/teesky COMPONENT service)
install(FILES ${pkg_dir}/README.service ${pkg_dir}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/teesky-service COMPONENT service)
set(service_changelog ${CMAKE_BINARY_DIR}/server/packaging/changelog.gz)
add_custom_command(OUTPUT ${service_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/server/packaging
    COMMAND gzip -9nc ${pkg_dir}/changelog > ${service_changelog}
    DEPENDS ${pkg_dir}/changelog)
add_custom_target(teesky-service-changelog ALL DEPENDS ${service_changelog})
install(FILES ${service_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/teesky-service COMPONENT service)

set(CPACK_DEB_COMPONENT_INSTALL ON)
# Each package's description starts with its own summary line. CPack would
# put the one CPACK_PACKAGE_DESCRIPTION_SUMMARY before both, so the app's
# summary moves into its own description; its lines lose their leading space
# so that they wrap as text instead of showing verbatim.
string(REPLACE "\n " "\n" app_description "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${app_description}")
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
set(CPACK_COMPONENTS_ALL Unspecified service)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME teesky)
set(CPACK_DEBIAN_SERVICE_PACKAGE_NAME teesky-service)
set(CPACK_DEBIAN_SERVICE_PACKAGE_SECTION net)
# Qt loads its SQL drivers at run time, out of shlibdeps' sight.
set(CPACK_DEBIAN_SERVICE_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_SERVICE_PACKAGE_RECOMMENDS "libqt6sql6-psql")
set(CPACK_DEBIAN_SERVICE_DESCRIPTION "golf course and forecast service for the TeeSky app
teesky-service answers the TeeSky app's requests over HTTP: the course
list, the courses near a position, one course's details and weather
forecasts.
.
Courses are imported from OpenStreetMap extracts and CSV course lists into
an SQLite file or a PostgreSQL database shared by several instances.
Forecasts come from MET Norway's Locationforecast service and are cached
in the same database.")
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_EXTRA
    ${pkg_dir}/conffiles ${pkg_dir}/postinst ${pkg_dir}/prerm ${pkg_dir}/postrm)
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
