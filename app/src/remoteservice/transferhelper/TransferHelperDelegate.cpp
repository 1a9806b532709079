#include "remoteservice/transferhelper/TransferHelperDelegate.h"

#include "remoteservice/transferhelper/TransferHelperProxyProvider.h"

namespace transferhelper::component {

TransferHelperDelegate::TransferHelperDelegate(TransferHelperProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider)
{
}

void TransferHelperDelegate::sendAnalysisTelegramImpl(result::ResultRack*, std::vector<std::string>&, bool,
                                                      errorhandling::ErrInfo& error)
{
    error.SetErrInfo(kErrorGroup, kErrorPortNotActive);
}

void TransferHelperDelegate::sendEndOfSeriesTelegramImpl(result::ResultRack*, std::vector<std::string>&,
                                                         errorhandling::ErrInfo& error)
{
    error.SetErrInfo(kErrorGroup, kErrorPortNotActive);
}

void TransferHelperDelegate::sendHomeResultsTelegramImpl(result::ResultRack*, const std::vector<std::string>&,
                                                         errorhandling::ErrInfo& error)
{
    error.SetErrInfo(kErrorGroup, kErrorPortNotActive);
}

} // namespace transferhelper::component
