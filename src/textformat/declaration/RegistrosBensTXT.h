#pragma once

#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Divida.h"
#include "model/kit/DeclaracaoFwd.h"
#include "textformat/declaration/FamiliaRegistroTXT.h"

namespace zirk {

// The statement of assets ("27") and of debts ("28") of the declaration file, in the order of entry.
struct RegistroBensTXT : RegistroListaTXT<Bem>
{
    using Cadastro = CadastroBens;
    static inline const std::string Codigo = "27";
    static const CamposTXT<Bem> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroBens>().Recuperar(declaracao.GetIdDeclaracao(), OrdemEntrada);
    }
};

struct RegistroDividasTXT : RegistroListaTXT<Divida>
{
    using Cadastro = CadastroDividas;
    static inline const std::string Codigo = "28";
    static const CamposTXT<Divida> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroDividas>().Recuperar(declaracao.GetIdDeclaracao(), OrdemEntrada);
    }
};

// What a new declaration takes over from last year's file: only what was still held (owed) at the
// end of last year, its closing value as this year's opening one.
struct RegistroBensAnteriorTXT : RegistroBensTXT
{
    static const CamposTXT<Bem> &Campos();
    static bool Lido(const TRegistroTXT &registro);
};

struct RegistroDividasAnteriorTXT : RegistroDividasTXT
{
    static const CamposTXT<Divida> &Campos();
    static bool Lido(const TRegistroTXT &registro);
};

} // namespace zirk
