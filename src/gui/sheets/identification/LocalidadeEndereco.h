#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "gui/controls/TGridBox.h"
#include "gui/sheets/kit/CampoFicha.h"
#include "model/declaration/Endereco.h"

#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

namespace zirk {

// The locality of an address in Brazil: the kind of street from its table, the state, whose
// municipalities fill the municipality's box, and the municipality, whose CEP ranges give the CEP of a
// municipality of one CEP and tell a CEP outside them. The controls are the sheet's; the part gives the
// fields that bind them to the address.
class LocalidadeEndereco
{
public:
    struct Controles
    {
        TGridBox *tipoLogradouro;
        TGridBox *uf;
        TGridBox *municipio;
        // The CEP ranges of the municipality chosen; never shown.
        TGridBox *ceps;
        QLineEdit *cep;
    };

    static constexpr const char *UFInvalida = "UF em branco ou sigla inválida";
    static constexpr const char *MunicipioInvalido = "Município inválido: escolha-o na lista.";
    static constexpr const char *TipoInvalido = "Tipo do logradouro inválido: escolha-o na lista.";
    static constexpr const char *CepForaDoMunicipio = "O CEP não pertence ao município.";

    // The tables come from the sheet's facade when a field needs them; the boxes show through
    // `mensagens`, the sheet's.
    LocalidadeEndereco(Controles controles, std::function<IFachadaZirk &()> fachada, TMsgErro mensagens);

    // The kind of street, the state and the municipality, in this order.
    std::vector<CampoFicha<Endereco>> Campos();
    // A CEP outside the municipality's ranges is only told: it stays stored.
    void ConferirCepDoMunicipio(const Endereco &endereco) const;

private:
    using Campo = CampoFicha<Endereco>;

    Campo TipoLogradouro();
    Campo Uf();
    Campo Municipio();
    // The state of that row of its box stored, its municipalities shown; whether it changed.
    bool TrocarUf(Endereco &item, int linha);
    static std::string UfDoBrasil(const Endereco &item);
    // The municipality box for a state: enabled and filled, or emptied and disabled.
    void MostrarMunicipios(const std::string &uf);
    // The municipality stored in its box, which holds the municipalities of the state stored (as the state
    // stored is shown again after another was typed).
    void MostrarMunicipio(const Endereco &item);
    void MostrarMunicipioGuardado(const Endereco &item);
    // The CEP ranges of a municipality; a municipality of one CEP gives it to the field.
    void PreencherCep(Endereco &endereco, const std::string &municipio);
    void EsquecerCep(Endereco &endereco);

    Controles m_controles;
    std::function<IFachadaZirk &()> m_fachada;
    TMsgErro m_mensagens;
};

} // namespace zirk
