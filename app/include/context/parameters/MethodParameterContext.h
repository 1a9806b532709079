#pragma once
// The parameter screen of one stored method of a method type: the method's
// edit session, the working copies of the steps every method type has
// (title, sample, optical path, report, blank) and the method table's
// parameters as text properties (name, printout, KovaDirect export, sample
// ID, barcode, favourites slot, path length). A screen adds the steps and
// parameters of its type. The method is stored when the screen is popped.
//
// Without the method (not stored, leased elsewhere) the getters answer empty
// texts and the setters change nothing. A text that names no choice or is no
// number is refused: the value stays and the method is not stamped.

#include "context/parameters/ParameterContext.h"
#include "core/decfloat.h"
#include "importexport/FavoriteXml.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Title.h"
#include "resource/MethodSessions.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class MethodParameterContext : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(QString methodNameValue READ methodNameValue WRITE setMethodNameValue NOTIFY methodNameValueChanged)
    Q_PROPERTY(QString favoritePositionValue READ favoritePositionValue WRITE setFavoritePositionValue NOTIFY
                   favoritePositionValueChanged)
    Q_PROPERTY(QString printOutValue READ printOutValue WRITE setPrintOutValue NOTIFY printOutValueChanged)
    Q_PROPERTY(QString exportKovaDirectValue READ exportKovaDirectValue WRITE setExportKovaDirectValue NOTIFY
                   exportKovaDirectValueChanged)
    Q_PROPERTY(QString sampleIDValue READ sampleIDValue WRITE setSampleIDValue NOTIFY sampleIDValueChanged)
    Q_PROPERTY(QString idNameValue READ idNameValue WRITE setIdNameValue NOTIFY idNameValueChanged)
    Q_PROPERTY(QString methodBarcodeValue READ methodBarcodeValue WRITE setMethodBarcodeValue NOTIFY
                   methodBarcodeValueChanged)
    Q_PROPERTY(QString pathLengthValue READ pathLengthValue WRITE setPathLengthValue NOTIFY pathLengthValueChanged)
    Q_PROPERTY(QString pathLengthFixedValue READ pathLengthFixedValue WRITE setPathLengthFixedValue NOTIFY
                   pathLengthFixedValueChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY methodNameValueChanged)
public:
    // The analysis type names the title ("PHOT: ", "SCAN: ", ...).
    MethodParameterContext(const QString& qmlPage, hmi::ContextManager* contextManager, int analysisType,
                           std::string methodId);
    ~MethodParameterContext() override;

    const std::string& methodId() const { return m_methodId; }
    const method::MFStepHandle<method::MF_Title>& titleHandle() const { return m_titleHandle; }

    void onContextPop() override;
    // Stores the working copies and, when changed, the favourites; false
    // when either was refused (the edits stay in the working copies).
    bool saveParameters();

public Q_SLOTS:
    QString pageTitle() const;
    QString methodNameValue() const;
    void setMethodNameValue(const QString& value);
    QString favoritePositionValue();
    void setFavoritePositionValue(const QString& value);
    QString printOutValue() const;
    void setPrintOutValue(const QString& value);
    QString exportKovaDirectValue() const;
    void setExportKovaDirectValue(const QString& value);
    QString sampleIDValue() const;
    void setSampleIDValue(const QString& value);
    QString idNameValue() const;
    void setIdNameValue(const QString& value);
    QString methodBarcodeValue() const;
    void setMethodBarcodeValue(const QString& value);
    QString pathLengthValue() const;
    void setPathLengthValue(const QString& value);
    QString pathLengthFixedValue() const;
    virtual void setPathLengthFixedValue(const QString& value);

    int getFavoritePositionCount();
    QString getFavoriteMethodName(int index);
    void goBackButtonEvent();

Q_SIGNALS:
    void methodNameValueChanged();
    void favoritePositionValueChanged();
    void printOutValueChanged();
    void exportKovaDirectValueChanged();
    void sampleIDValueChanged();
    void idNameValueChanged();
    void methodBarcodeValueChanged();
    void pathLengthValueChanged();
    void pathLengthFixedValueChanged();

protected:
    // Opens the method once and takes fresh working copies of the shared
    // steps, then of the screen's own (takeSteps); reads the favourites.
    void loadSteps();
    virtual void takeSteps(const method::MFNode& root) = 0;
    // Applies the screen's own working copies to the method's steps.
    virtual void commitSteps() = 0;
    // The working copy of the first step of the type among root's children.
    template <typename Step> static void take(method::MFStepHandle<Step>& handle, const method::MFNode& root)
    {
        handle.assign(findStep(root, Step::kTypeId));
    }

    // Records the method as the latest of its type.
    using LatestSetter = bool (*)(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                                  const std::string& methodId);
    // Starts a run of the stored method on the start road (rack mode 2);
    // false, nothing done, without the method or while a run starts or runs.
    bool startMethodRun(int analysisType, std::uint16_t cellErrorSub, bool forceBlank, LatestSetter recordLatest);
    // The start road's description of a run of the method: its session,
    // blank and path, stored by saveParameters, recorded as the latest of
    // its type (none without a setter), rack mode 2.
    RunStart methodRun(int analysisType, std::uint16_t cellErrorSub, LatestSetter recordLatest);

    void stamp();
    // Stores the value, stamps the method (unless told not to) and announces
    // the change (a null signal: none) unless the field holds the value
    // already.
    template <typename Owner, typename Field, typename Value>
    void store(Field& field, const Value& value, void (Owner::*changed)(), bool stamped = true)
    {
        if (field == value)
            return;
        field = value;
        if (stamped)
            stamp();
        if (changed != nullptr)
            Q_EMIT(static_cast<Owner*>(this)->*changed)();
    }
    // The same for a code field; a code below 0 (refused) changes nothing.
    template <typename Owner, typename Field>
    void storeCode(Field* field, int code, void (Owner::*changed)(), bool stamped = true)
    {
        if (field != nullptr && code >= 0)
            store(*field, static_cast<Field>(code), changed, stamped);
    }

    resource::MethodEditSession m_methodSession;
    method::MFStepHandle<method::MF_Title> m_titleHandle;
    method::MFStepHandle<method::MF_Sample> m_sampleHandle;
    method::MFStepHandle<method::MF_OpticalPath> m_opticalPathHandle;
    method::MFStepHandle<method::MF_Report> m_reportHandle;
    method::MFStepHandle<method::MF_Blank> m_blankHandle;
    // The values the open keyboard edits.
    std::string m_keyboardText;
    decfloat m_keyboardNumber;
    FavoriteXml m_favoriteXml;
    int m_favoritePosition = 0;
    bool m_favoritesChanged = false;
    // Whether the printout and fixed sample-ID rows stamp the method.
    bool m_outputRowsStamp = true;

private:
    static std::shared_ptr<method::MFNode> findStep(const method::MFNode& root, int type);

    const int m_analysisType;
    const std::string m_methodId;
};

} // namespace context
