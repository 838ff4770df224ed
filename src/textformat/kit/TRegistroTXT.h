#pragma once

#include "base/runtime/ListaPossuidora.h"
#include "textformat/kit/IndiceCampos.h"
#include "textformat/kit/LayoutCompilado.h"
#include "textformat/kit/TCampoReg.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zirk {

// One line of a fixed-width text file seen as a record: typed fields side by side, without
// separators, in the order the layout adds them. Each file family gives its records their fields in
// DefinirLayout; a subclass's constructor calls it, since a base constructor cannot reach it.
class TRegistroTXT
{
public:
    virtual ~TRegistroTXT() = default;
    TRegistroTXT(const TRegistroTXT &) = delete;
    TRegistroTXT &operator=(const TRegistroTXT &) = delete;

    // Stores the code and adds the fields of that file kind and record code.
    virtual void DefinirLayout(int tipo, const std::string &codigo) = 0;

    void AdicionarCampo(const std::string &nome, const std::string &tipo);
    void AdicionarCampoControle(const std::string &nome, const std::string &tipo, bool controle);
    // A field of a typespec already read, as a layout adds its fields.
    void AdicionarCampo(const std::string &nome, const TCampoTXT::Tipo &tipo, bool controle);
    // Room for that many fields, so that a layout's fields are added without moving the others.
    void ReservarCampos(size_t quantos);
    // The fields of a compiled layout, placed from column 0, in place of any the record has; the
    // record keeps the layout, whose names its fields share. A field added afterwards is found again
    // by comparing names.
    void AssumirCampos(std::shared_ptr<const LayoutCompilado> compilado);
    // The fields back to the values the compiled layout gives them, those of the frame's code and CPF
    // kept as they are, so that one record serves the items of a list one after the other, without
    // making its fields again; false, with nothing changed, when the fields are not exactly a
    // compiled layout's.
    bool Reiniciar();
    // The same for the fields in those places of the compiled layout alone: the caller sets the
    // others again, whatever the next item holds.
    bool Reiniciar(const std::vector<int> &lugares);

    // The first field of that name, compared without regard to letter case; EInvalido when missing.
    TCampoTXT &ObterCampo(std::string_view nome);
    const TCampoTXT &ObterCampo(std::string_view nome) const;
    // The field in that place of the line, as a compiled layout knows it: no name is compared.
    TCampoTXT &CampoNoLugar(size_t lugar) { return m_campos.at(lugar).GetCampo(); }
    const TCampoTXT &CampoNoLugar(size_t lugar) const { return m_campos.at(lugar).GetCampo(); }
    // The compiled layout the fields are, nullptr once they are not exactly its fields: places found
    // in it hold for every record that gives the same layout.
    const LayoutCompilado *Compilado() const { return m_exato ? m_compilado.get() : nullptr; }
    // The index of that layout.
    const IndiceCampos *Indice() const { return m_exato ? &m_compilado->indice : nullptr; }
    // The field in the place a compiled layout found for a field of its frame (LayoutCompilado's
    // places), or else the field of that name; nullptr when there is none.
    TCampoTXT *CampoDaMoldura(int LayoutCompilado::*lugar, std::string_view nome);
    // The same field, or nullptr when missing.
    const TCampoTXT *BuscarCampo(std::string_view nome) const;
    TCampoTXT *BuscarCampo(std::string_view nome);
    // The number a field of that name holds (TCampoTXT::GetConteudoInteiro): how readers key records
    // by item, origin or nature.
    int Inteiro(std::string_view nome) const;

    std::string GerarLinha() const;
    // The same line appended to `destino`. Gives back the columns the record's field `campo` took in
    // it, counted from the line's start, from the first to one past the last ({0, 0} when the record
    // has no such field, or none is given).
    std::pair<size_t, size_t> AcrescentarLinha(std::string &destino, const TCampoTXT *campo = nullptr) const;
    // Each field takes its columns through TCampoTXT::SetConteudo; the first refusal stops the
    // reading. A line of another length is refused before any field changes.
    void LerLinha(const std::string &linha);
    // EInvalido "Tamanho da linha ..." when the line is not of the layout's length; nothing is read.
    void VerificarComprimento(const std::string &linha) const;

    // The fields placed in the line, in layout order.
    const std::vector<TCampoReg> &GetCampos() const { return m_campos; }
    int TamanhoRegistro() const;
    const std::string &GetCodigo() const { return m_codigo; }
    // True when a field that is not a control field holds a value.
    bool TemConteudo() const;

    bool GetOpcional() const { return m_opcional; }
    void SetOpcional(bool valor) { m_opcional = valor; }

protected:
    TRegistroTXT() = default;
    // The start of every layout: the code stored, no fields, the next field at column 0.
    void IniciarLayout(const std::string &codigo);

private:
    template<class Tipo> void Adicionar(const std::string &nome, const Tipo &tipo, bool controle);
    // The field in that place of the compiled layout back to the layout's value, unless it is the
    // frame's code or CPF.
    void Restaurar(size_t lugar);

    // The compiled layout the fields came from, whose names they share for as long as they are here.
    std::shared_ptr<const LayoutCompilado> m_compilado;
    // The fields side by side in one block rather than one allocation each, since records are made
    // by the thousand. A field's address holds once the layout is complete.
    std::vector<TCampoReg> m_campos;
    // Whether the fields are still exactly the compiled layout's.
    bool m_exato = false;
    std::string m_codigo;
    int m_posicao = 0;
    bool m_opcional = false;
};

// Records handed from a document to its caller; the list owns them.
using ListaRegistros = ListaPossuidora<TRegistroTXT>;

} // namespace zirk
