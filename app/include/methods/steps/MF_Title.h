#pragma once
// Method step 1. Opens the per-sample block: the steps from here to the
// end-of-method step run once per sample. Holds the method's error handler,
// which every step of the method reaches through MethodHelper::getErrorHandler;
// it is emptied once per run. Writes each sample's header results.

#include "errorhandling/ErrorHandler.h"
#include "methods/MFStep.h"
#include "methods/records/MFTitleRecord.h"

namespace method {

class MF_Title : public MFStep<MF_Title, MFTitleRecord, 1>
{
public:
    bool isBlockStart() const override { return true; }
    // "PK" and "method.id": method_id, so the id is the stored name;
    // "method.type": the analysis type; "method.resStatus": 2.
    void fillMetaData(coreex::MetaData& metadata) const override;

    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // The sample's header: analysis type, method id and name, instrument
    // type, serial number and firmware, operating mode, history and result
    // status.
    bool executeImpl(job::JobExecutionContext& ctx) override;

    errorhandling::ErrorHandler& getErrorHandler() { return m_errorHandler; }

private:
    errorhandling::ErrorHandler m_errorHandler;
};

} // namespace method
