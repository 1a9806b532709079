import "../Controls"

// The diagnosis page: its progress bar, "Diagnosis is complete." at its end.
ServiceTestPanel {
    id: page
    objectName: "serviceDiagnosisPage"
    showProgress: true
    progress: page.context ? page.context.diagnosisPercent : 0
}
