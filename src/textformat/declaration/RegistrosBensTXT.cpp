// The statement of assets ("27") and of debts ("28") of the declaration file, and what a new
// declaration takes over of them from last year's file.

#include "textformat/declaration/RegistrosBensTXT.h"

#include "base/text/Texto.h"

#include <algorithm>
#include <iterator>

namespace zirk {

namespace {

constexpr int NoExterior = 1;
// Countries last year's program kept for assets that have none of their own.
constexpr int PaisesSemBem[] = {237, 263};

std::string CodigoBemGravado(const Bem &bem)
{
    return Texto::Aparar(bem.GetCodigo()).empty() ? std::string("0") : bem.GetCodigo();
}

bool BemNoExterior(const Bem &bem)
{
    return bem.GetLocalizacao() == NoExterior;
}

void SetPaisAnterior(Bem &bem, int pais)
{
    if (std::find(std::begin(PaisesSemBem), std::end(PaisesSemBem), pais) == std::end(PaisesSemBem))
        bem.SetCodigoPais(pais);
}

// Only what was still held (owed) at the end of last year carries over.
bool ComSaldoNoFimDoAno(const TRegistroTXT &registro)
{
    return registro.ObterCampo("VR_ATUAL").GetConteudoDecimal() > 0;
}

} // namespace

// A country is read only for an asset abroad, whose place is read before it.
const CamposTXT<Bem> &RegistroBensTXT::Campos()
{
    using C = CampoTXT<Bem>;
    static const CamposTXT<Bem> campos {
        C::Codigo("CD_BEM", CodigoBemGravado, &Bem::SetCodigo),
        C::Inteiro("IN_EXTERIOR", &Bem::GetLocalizacao, &Bem::SetLocalizacao, 0, 1),
        C::Inteiro("CD_PAIS", &Bem::GetCodigoPais, &Bem::SetCodigoPais).LidoSe(BemNoExterior),
        C::Texto("TX_BEM", &Bem::GetDiscriminacao, &Bem::SetDiscriminacao),
        C::Valor("VR_ANTER", &Bem::GetValorAnoAnterior, &Bem::SetValorAnoAnterior),
        C::Valor("VR_ATUAL", &Bem::GetValorAnoAtual, &Bem::SetValorAnoAtual),
    };
    return campos;
}

// Last year's closing value is this year's opening one; this year's stays to be typed.
const CamposTXT<Bem> &RegistroBensAnteriorTXT::Campos()
{
    using C = CampoTXT<Bem>;
    static const CamposTXT<Bem> campos {
        C::Codigo("CD_BEM", &Bem::GetCodigo, &Bem::SetCodigo),
        C::Inteiro("IN_EXTERIOR", &Bem::GetLocalizacao, &Bem::SetLocalizacao, 0, 1),
        C::Inteiro("CD_PAIS", &Bem::GetCodigoPais, SetPaisAnterior),
        C::Texto("TX_BEM", &Bem::GetDiscriminacao, &Bem::SetDiscriminacao),
        C::Valor("VR_ATUAL", &Bem::GetValorAnoAnterior, &Bem::SetValorAnoAnterior),
    };
    return campos;
}

bool RegistroBensAnteriorTXT::Lido(const TRegistroTXT &registro)
{
    return ComSaldoNoFimDoAno(registro);
}

// A debt without a code leaves the code's columns blank.
const CamposTXT<Divida> &RegistroDividasTXT::Campos()
{
    using C = CampoTXT<Divida>;
    static const CamposTXT<Divida> campos {
        C::NumeroOpcional("CD_DIV", &Divida::GetCodigo, &Divida::SetCodigo),
        C::Texto("TX_DIV", &Divida::GetDiscriminacao, &Divida::SetDiscriminacao),
        C::Valor("VR_ANTER", &Divida::GetValorAnoAnterior, &Divida::SetValorAnoAnterior),
        C::Valor("VR_ATUAL", &Divida::GetValorAnoAtual, &Divida::SetValorAnoAtual),
    };
    return campos;
}

const CamposTXT<Divida> &RegistroDividasAnteriorTXT::Campos()
{
    using C = CampoTXT<Divida>;
    static const CamposTXT<Divida> campos {
        C::NumeroOpcional("CD_DIV", &Divida::GetCodigo, &Divida::SetCodigo),
        C::Texto("TX_DIV", &Divida::GetDiscriminacao, &Divida::SetDiscriminacao),
        C::Valor("VR_ATUAL", &Divida::GetValorAnoAnterior, &Divida::SetValorAnoAnterior),
    };
    return campos;
}

bool RegistroDividasAnteriorTXT::Lido(const TRegistroTXT &registro)
{
    return ComSaldoNoFimDoAno(registro);
}

} // namespace zirk
