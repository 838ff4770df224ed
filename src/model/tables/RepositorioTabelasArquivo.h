#pragma once

#include "base/files/GravacaoSegura.h"
#include "base/runtime/ListaPossuidora.h"
#include "model/tables/IRepositorioTabelas.h"
#include "model/tables/OcupacaoPrincipalNivel2.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The reference tables read from their fixed-width files in the tables folder (layouts in
// TDefRepositorios). Each table is read the first time it is asked for and kept for the whole run;
// its file must end in the trailer with the sum of the bytes of its data lines, or the load fails
// with EInOutBasesError (unless the tolerance flag is set). The files are in code page 1252; the
// rows hold UTF-8.
class RepositorioTabelasArquivo : public IRepositorioTabelas
{
public:
    // Over the table files of `pastaTabelas` (ending in '/'), written on the disk `disco`.
    explicit RepositorioTabelasArquivo(std::string pastaTabelas, GravacaoSegura disco = {});
    ~RepositorioTabelasArquivo() override;

    void SetIgnorarErroChecksum(bool ignorar) override { m_ignorarErroChecksum = ignorar; }
    bool GetIgnorarErroChecksum() const override { return m_ignorarErroChecksum; }

    IteratorTabela RecuperarNaturezaOcupacao() override;
    IteratorTabela RecuperarOcupacaoPrincipal() override;
    IteratorRepresentacao RecuperarRepresentacoes() override;
    IteratorCEP RecuperarCeps() override;
    IteratorTabela RecuperarUFs() override;
    IteratorTabela RecuperarMunicipios() override;
    IteratorTabela RecuperarPaises() override;
    IteratorTabela RecuperarTipoLogradouros() override;
    IteratorTabela RecuperarDependencias() override;
    IteratorTabela RecuperarTipoBens() override;
    IteratorTabela RecuperarTipoBensAR() override;
    IteratorTabela RecuperarTipoDivida() override;
    IteratorTabela RecuperarTipoPagamentos() override;
    IteratorTabela RecuperarTipoAtividadesRurais() override;
    IteratorTabela RecuperarCondicoesExploracao() override;
    IteratorTabela RecuperarBancos() override;
    IteratorTabela RecuperarBancosDebito() override;

    void SalvarUFs() override;
    void SalvarNaturezaOcupacao() override;
    void SalvarRepresentacoes() override;
    void SalvarOcupacaoPrincipal() override;
    void SalvarDependencias() override;
    void SalvarTipoBens() override;
    void SalvarTipoDivida() override;

private:
    // The columns of one line, UTF-8, indexed by column number (entries 0 and 1 stay empty).
    using Campos = std::vector<std::string>;

    struct Layout
    {
        std::vector<int> deslocamentos;
        int tamanhoRegistro = 0;
    };

    template<class T> using Lista = std::shared_ptr<ListaPossuidora<T>>;

    enum class Leitura { Valida, Ausente, Danificada };

    // Reads the file of a table, handing the columns of every data line to `aoLer`; tells whether the
    // file is missing (or empty), damaged (its trailer does not match) or valid.
    Leitura LerArquivo(int numero, const std::function<void(const Campos &)> &aoLer) const;
    // The table's rows, read from its file on the first call. A table whose file was missing or
    // damaged raises its error on every call (unless the tolerance flag was set when it was read).
    // `criar` makes one row from the columns of a line.
    template<class T, class Criar> const Lista<T> &Carregar(Lista<T> &lista, int numero, Criar criar);
    const Lista<ElementoTabela> &CarregarElementos(int numero);
    IteratorTabela RecuperarElementos(int numero);

    // Writes the rows of a loaded table to its file; the columns of each row come from `colunas`,
    // starting at column 2.
    template<class T, class Colunas> void Gravar(const Lista<T> &lista, int numero, Colunas colunas) const;
    void SalvarElementos(int numero);

    // The layouts of the tables read: fixed, so worked out once for every repository.
    static const std::map<int, Layout> &Layouts();

    std::string m_pastaTabelas;
    GravacaoSegura m_disco;
    bool m_ignorarErroChecksum = false;
    // The tables whose load failed, with the way it failed.
    std::map<int, Leitura> m_falhas;

    // Created at the first request of each table; null until then.
    std::map<int, Lista<ElementoTabela>> m_elementos;
    Lista<Representacao> m_representacoes;
    Lista<Cep> m_ceps;
    Lista<OcupacaoPrincipalNivel2> m_ocupacoesNivel2;
    // The first-level occupations (ElementoTabelaComposite), each with its children.
    Lista<ElementoTabela> m_ocupacoes;
};

} // namespace zirk
