import "../Controls"

// The service test page of its screen (remote service mode).
ServiceTestPanel {
    objectName: "serviceCuvetteTestPage"
}
