#pragma once

#include "base/runtime/ListaPossuidora.h"
#include "model/tables/IRepositorioTabelas.h"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk::teste {

// Reference tables kept in memory, filled by the test, for checking codes without the table files.
// Like the file repository, it owns the rows for its whole life and every Recuperar hands out a new
// iterator at the first row; tables never filled are empty.
class RepositorioTabelasMemoria : public IRepositorioTabelas
{
public:
    // (codigo, descricao) pairs, in table order.
    using Linhas = std::vector<std::pair<std::string, std::string>>;

    struct LinhaCep
    {
        std::string codigoMunicipio, cepInicial, cepFinal;
    };

    struct LinhaRepresentacao
    {
        std::string codigo, pais, cidade, representacao;
    };

    // A first-level occupation and the second-level ones under it.
    struct GrupoOcupacao
    {
        std::string codigo, descricao;
        Linhas filhos;
    };

    void SetNaturezaOcupacao(const Linhas &linhas) { Preencher(NaturezaOcupacao, linhas); }
    void SetUFs(const Linhas &linhas) { Preencher(UFs, linhas); }
    void SetMunicipios(const Linhas &linhas) { Preencher(Municipios, linhas); }
    void SetPaises(const Linhas &linhas) { Preencher(Paises, linhas); }
    void SetTipoLogradouros(const Linhas &linhas) { Preencher(TipoLogradouros, linhas); }
    void SetDependencias(const Linhas &linhas) { Preencher(Dependencias, linhas); }
    void SetTipoBens(const Linhas &linhas) { Preencher(TipoBens, linhas); }
    void SetTipoBensAR(const Linhas &linhas) { Preencher(TipoBensAR, linhas); }
    void SetTipoDivida(const Linhas &linhas) { Preencher(TipoDivida, linhas); }
    void SetTipoPagamentos(const Linhas &linhas) { Preencher(TipoPagamentos, linhas); }
    void SetTipoAtividadesRurais(const Linhas &linhas) { Preencher(TipoAtividadesRurais, linhas); }
    void SetCondicoesExploracao(const Linhas &linhas) { Preencher(CondicoesExploracao, linhas); }
    void SetBancos(const Linhas &linhas) { Preencher(Bancos, linhas); }
    void SetBancosDebito(const Linhas &linhas) { Preencher(BancosDebito, linhas); }
    void SetCeps(const std::vector<LinhaCep> &linhas);
    void SetRepresentacoes(const std::vector<LinhaRepresentacao> &linhas);
    void SetOcupacaoPrincipal(const std::vector<GrupoOcupacao> &grupos);

    // From now on every Recuperar raises this exception (a damaged table file, for instance);
    // nullptr puts the tables back.
    void SetFalha(std::exception_ptr falha) { m_falha = std::move(falha); }

    void SetIgnorarErroChecksum(bool ignorar) override { m_ignorarErroChecksum = ignorar; }
    bool GetIgnorarErroChecksum() const override { return m_ignorarErroChecksum; }

    IteratorTabela RecuperarNaturezaOcupacao() override { return Recuperar(NaturezaOcupacao); }
    IteratorTabela RecuperarOcupacaoPrincipal() override;
    IteratorRepresentacao RecuperarRepresentacoes() override;
    IteratorCEP RecuperarCeps() override;
    IteratorTabela RecuperarUFs() override { return Recuperar(UFs); }
    IteratorTabela RecuperarMunicipios() override { return Recuperar(Municipios); }
    IteratorTabela RecuperarPaises() override { return Recuperar(Paises); }
    IteratorTabela RecuperarTipoLogradouros() override { return Recuperar(TipoLogradouros); }
    IteratorTabela RecuperarDependencias() override { return Recuperar(Dependencias); }
    IteratorTabela RecuperarTipoBens() override { return Recuperar(TipoBens); }
    IteratorTabela RecuperarTipoBensAR() override { return Recuperar(TipoBensAR); }
    IteratorTabela RecuperarTipoDivida() override { return Recuperar(TipoDivida); }
    IteratorTabela RecuperarTipoPagamentos() override { return Recuperar(TipoPagamentos); }
    IteratorTabela RecuperarTipoAtividadesRurais() override { return Recuperar(TipoAtividadesRurais); }
    IteratorTabela RecuperarCondicoesExploracao() override { return Recuperar(CondicoesExploracao); }
    IteratorTabela RecuperarBancos() override { return Recuperar(Bancos); }
    IteratorTabela RecuperarBancosDebito() override { return Recuperar(BancosDebito); }

    // Saving only counts, by table name ("UFs", "NaturezaOcupacao", ...).
    void SalvarUFs() override { ++salvamentos["UFs"]; }
    void SalvarNaturezaOcupacao() override { ++salvamentos["NaturezaOcupacao"]; }
    void SalvarRepresentacoes() override { ++salvamentos["Representacoes"]; }
    void SalvarOcupacaoPrincipal() override { ++salvamentos["OcupacaoPrincipal"]; }
    void SalvarDependencias() override { ++salvamentos["Dependencias"]; }
    void SalvarTipoBens() override { ++salvamentos["TipoBens"]; }
    void SalvarTipoDivida() override { ++salvamentos["TipoDivida"]; }

    std::map<std::string, int> salvamentos;
    // How many iterators were handed out, over all tables.
    int recuperacoes = 0;

private:
    enum Tabela {
        NaturezaOcupacao,
        UFs,
        Municipios,
        Paises,
        TipoLogradouros,
        Dependencias,
        TipoBens,
        TipoBensAR,
        TipoDivida,
        TipoPagamentos,
        TipoAtividadesRurais,
        CondicoesExploracao,
        Bancos,
        BancosDebito,
    };

    template<class T> using Lista = std::shared_ptr<ListaPossuidora<T>>;

    static Lista<ElementoTabela> CriarLista(const Linhas &linhas);
    void Preencher(Tabela tabela, const Linhas &linhas) { m_tabelas[tabela] = CriarLista(linhas); }
    IteratorTabela Recuperar(Tabela tabela);
    // Raises the failure set by the test, and counts the request.
    void AntesDeRecuperar();

    template<class T> static std::shared_ptr<ColecaoSequencial<T>> Iterador(Lista<T> &lista)
    {
        if (!lista)
            lista = std::make_shared<ListaPossuidora<T>>();
        return std::make_shared<ColecaoSequencial<T>>(Visao(lista));
    }

    bool m_ignorarErroChecksum = false;
    std::exception_ptr m_falha;
    std::map<Tabela, Lista<ElementoTabela>> m_tabelas;
    Lista<Cep> m_ceps;
    Lista<Representacao> m_representacoes;
    // The first-level occupations (ElementoTabelaComposite), each with its children.
    Lista<ElementoTabela> m_ocupacoes;
};

} // namespace zirk::teste
