#include "store/declaration/RepositorioZirkXML.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "model/declaration/GravacaoDeclaracao.h"
#include "store/core/CargaDocumento.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/FabricaDadosDeclaracao.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/core/ReservaDeclaracao.h"
#include "store/core/TArqTools.h"
#include "store/core/TravaDeclaracao.h"
#include "store/declaration/EsqueletoDeclaracao.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace zirk {

RepositorioZirkXML::RepositorioZirkXML(std::string dirDados, RegistroFalha registrarFalha,
                                       GravacaoSegura disco)
    : m_dirDados(std::move(dirDados))
    , m_registrarFalha(std::move(registrarFalha))
    , m_disco(std::move(disco))
    , m_namespaceURI(NamespaceURI)
    , m_documentos(m_disco)
    , m_integrado(m_disco)
    , m_indice(m_dirDados, m_disco, m_namespaceURI, m_retomadas)
    , m_travas(m_dirDados, m_disco)
{
    // First, as it puts back the index and the files of a declaration: a kill during an operation
    // leaves the old declaration or the new one, never a mixture and never both. Only what killed
    // writes left beside the files goes before it: the name a killed save made to keep another's file
    // is known for what it is only while the file it was made of is still in place.
    // The data folder is listed once for this work; the index lists it again under its own lock.
    const TArqTools::ConteudoDados conteudo = TArqTools::LerPastaDados(m_dirDados);
    TArqTools::RemoverTemporariosInterrompidos(m_dirDados, conteudo);
    m_retomadas = ReservaDeclaracao::Retomar(m_disco, m_dirDados, conteudo.pastas, DevolucaoIndice());
    m_pastasLigacao = conteudo.ligacoes;
    // A creation that stopped before its DEC file is unlisted and would block its key for ever.
    const ListaStr declaracoes = TArqTools::ComDeclaracao(conteudo.pastas, m_dirDados);
    TArqTools::RemoverRestosInterrompidos(m_disco, m_dirDados, conteudo, declaracoes);
    m_indice.Ler();
}

RepositorioZirkXML::~RepositorioZirkXML()
{
    FecharDeclaracao();
    // A reserve that could not be put back is left, with its record, to the next start.
    m_travas.DestravarReserva();
}

bool RepositorioZirkXML::EhDeclaracaoCorrente(const IdDeclaracao &id) const
{
    return m_corrente && m_corrente->MesmaDeclaracao(id);
}

void RepositorioZirkXML::AbrirDeclaracao(const IdDeclaracao &id)
{
    if (EhDeclaracaoCorrente(id))
        return;
    TArqTools::ExigirChaveValida(id);
    // The argument may be one of the store's own slots, which closing would empty.
    const IdDeclaracao chave = id;

    GravarCorrente();

    // A live operation of another program is told as such, also when it has taken the files away
    // meanwhile; a reserve left behind holds it back.
    TravaDeclaracao::VerificarLivre(PastaDe(chave));
    RecusarRetida(chave);
    TArqTools::ArquivosDeclaracao arquivos = TArqTools::ObterArquivosExistentes(chave, m_dirDados);
    if (!arquivos.Completos())
        throw ERepositorioXMLError(mensagens::xml::ArquivoNaoEncontrado);
    // Held by another program, it stays there: the previous declaration stays current.
    m_travas.TravarDeclaracao(chave.GetIDDeclaracao());
    try {
        m_documentos.Carregar(std::move(arquivos));
    } catch (const ERepositorioXMLError &) {
        FecharDeclaracao();
        throw;
    }
    // The cache slots stay as they are: a repository whose slot names another declaration reloads.
    // The declaration object goes, since its key is the current one.
    DescartarDeclaracao();
    m_corrente = chave;
    // The key given names the declaration and decides its model; what the program's own saves keep in
    // the key (the name, the rectifying answer, the receipt, Gerada) is the file's, as last saved, and
    // the next save writes it back as it is. A copy of the key taken before those were given, such as
    // the one a window keeps while the declaration is open, or an index entry that fell behind its file,
    // never undoes them.
    if (const std::optional<IdDeclaracao> gravada
        = FabricaIdDeclaracao::LerDoDocumento(GetDocumentoDeclaracao(), chave.GetIDDeclaracao())) {
        m_corrente->SetNome(gravada->GetNome());
        m_corrente->SetRetificadora(gravada->GetRetificadora());
        m_corrente->SetRecibo(gravada->GetRecibo());
        m_corrente->SetGerada(gravada->GetGerada());
    }
}

std::string RepositorioZirkXML::PastaDe(const IdDeclaracao &id) const
{
    return m_dirDados + id.GetIDDeclaracao();
}

std::vector<std::string> RepositorioZirkXML::AvisosDeInicio() const
{
    std::vector<std::string> avisos;
    for (const ReservaDeclaracao::Retomada &retomada : m_retomadas) {
        const IdDeclaracaoPtr entrada = m_indice.Buscar(retomada.chave);
        std::string nome = entrada && !entrada->GetNome().empty() ? entrada->GetNome() : retomada.chave;
        if (entrada && !entrada->GetNome().empty() && !entrada->GetCPF().empty())
            nome += " (CPF " + entrada->GetCPFFormatado() + ")";
        switch (retomada.situacao) {
        case ReservaDeclaracao::Retomada::Situacao::Desfeita:
            avisos.push_back(entrada ? FormatadorMensagem::Formatar(AvisoDesfeita, {nome})
                                     : FormatadorMensagem::Formatar(AvisoDesfeitaNova, {nome}));
            break;
        case ReservaDeclaracao::Retomada::Situacao::NaoDesfeita:
            avisos.push_back(FormatadorMensagem::Formatar(AvisoNaoDesfeita, {nome, retomada.motivo}));
            break;
        case ReservaDeclaracao::Retomada::Situacao::EmUso:
            break; // a live operation of another program, which settles it
        }
    }
    for (const std::string &pasta : m_pastasLigacao)
        avisos.push_back(FormatadorMensagem::Formatar(AvisoPastaLigacao, {pasta}));
    if (const int causa = m_indice.CausaSemGravar())
        avisos.push_back(FormatadorMensagem::Formatar(
            AvisoIndiceNaoGravado,
            {TArqTools::ObterNomeArquivoIndice(m_dirDados) + GravacaoSegura::Causa("", causa)}));
    return avisos;
}

std::string RepositorioZirkXML::AvisoDeAbertura(const IdDeclaracao &id) const
{
    if (!EhDeclaracaoCorrente(id))
        return "";
    if (!m_travas.TemTravaDeclaracao(id.GetIDDeclaracao()))
        return FormatadorMensagem::Formatar(AvisoSemBloqueio,
                                            {PastaDe(id) + "/" + TravaDeclaracao::NomeArquivo,
                                             GravacaoSegura::Causa("", m_travas.CausaSemTrava())});
    // Before the first save, where a save and another program's in the same moment could lose one.
    const std::string dec = TArqTools::ObterNomeArquivoDeclaracao(id, m_dirDados);
    if (m_disco.ProtecaoDe(dec) == GravacaoSegura::Protecao::Nenhuma)
        return FormatadorMensagem::Formatar(AvisoSemProtecao, {PastaDe(id)});
    return "";
}

void RepositorioZirkXML::RecusarRetida(const IdDeclaracao &id) const
{
    if (!m_travas.EhReservaPropria(id.GetIDDeclaracao())
        && ReservaDeclaracao::Pendente(m_dirDados, id.GetIDDeclaracao()))
        throw ERepositorioXMLError(mensagens::xml::DeclaracaoRetida);
}

void RepositorioZirkXML::GravarCorrente()
{
    const GravacaoDeclaracao gravacao(*this);
    SalvarArquivoDeclaracao();
    SalvarArquivoGanhosCapital();
    SalvarArquivoVariacaoCambial();
}

void RepositorioZirkXML::ExportarArquivoIntegrado(const IdDeclaracao &id, const std::string &arquivo)
{
    try {
        AbrirDeclaracao(id);
        m_integrado.Gravar(m_documentos, arquivo);
    } catch (const std::exception &) {
        m_integrado.Esquecer();
        throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
    }
    // Only a file that was read may be imported.
    m_integrado.Esquecer();
}

IdDeclaracaoPtr RepositorioZirkXML::LerIdArquivoIntegrado(const std::string &arquivo)
{
    return m_integrado.LerId(arquivo);
}

void RepositorioZirkXML::ImportarArquivoIntegrado(const IdDeclaracao &dada)
{
    const IdDeclaracao id = dada; // may be the store's current key, which closing empties
    // Never over a declaration another program has open.
    if (TArqTools::ChaveValida(id.GetIDDeclaracao()))
        TravaDeclaracao::VerificarLivre(PastaDe(id));
    m_indice.PorEmDia();
    try {
        TArqTools::ExigirChaveValida(id);
        const GravacaoSegura::Arquivos conjunto = m_integrado.Conjunto(id, m_dirDados);
        GravarCorrente();
        FecharDeclaracao();
        std::error_code erro;
        TArqTools::CriarPasta(m_dirDados, id.GetIDDeclaracao(), erro);
        // The three files replace the old set together, or the old set stays whole.
        std::string falhou, guardado;
        if (!m_disco.GravarConjunto(conjunto, falhou, GravacaoSegura::Ligacao::RecusarComAPasta, &guardado)) {
            if (errno == GravacaoSegura::ConjuntoMisturado)
                throw EImportacaoComCausa(TArqTools::ConjuntoMisturado(falhou, guardado));
            throw EImportacaoComCausa(mensagens::xml::ErroImportando + GravacaoSegura::Causa(falhou, errno));
        }
    } catch (const EImportacaoComCausa &) {
        throw;
    } catch (const std::exception &) {
        throw ERepositorioXMLError(mensagens::xml::ErroImportando);
    }
}

const IdDeclaracao *RepositorioZirkXML::GetDeclaracaoCorrente() const
{
    return m_corrente ? &*m_corrente : nullptr;
}

const IdDeclaracao *RepositorioZirkXML::GetCache(int tipo) const
{
    return m_cache.Obter(tipo);
}

void RepositorioZirkXML::SetCache(const IdDeclaracao *id, int tipo)
{
    m_cache.Definir(id, tipo);
}

void RepositorioZirkXML::SalvarDocumento(DocumentosDeclaracao::Parte parte)
{
    if (!m_corrente || !m_documentos.Gravavel(parte))
        return;
    // A document written alone is a save of its own.
    const GravacaoDeclaracao gravacao(*this);
    ProvarParaGravar();
    EscreverNaGravacao([&] { m_documentos.Gravar(parte); });
    const std::string &arquivo = m_documentos.Arquivo(parte);
    if (std::find(m_gravados.begin(), m_gravados.end(), arquivo) == m_gravados.end())
        m_gravados.push_back(arquivo);
}

void RepositorioZirkXML::EscreverNaGravacao(const std::function<void()> &escrever) const
{
    try {
        escrever();
    } catch (const ERepositorioXMLError &falha) {
        if (m_gravados.empty())
            throw;
        std::string gravados;
        for (const std::string &arquivo : m_gravados)
            gravados += (gravados.empty() ? "" : ", ") + arquivo;
        ERepositorioXMLError::RecusarEmParte(falha, gravados);
    }
}

void RepositorioZirkXML::ProvarParaGravar()
{
    const std::string &chave = m_corrente->GetIDDeclaracao();
    if (m_provadaPara == chave)
        return;
    m_travas.ExigirParaGravar(chave, m_documentos.Lidos());
    try {
        m_indice.PorEmDia();
    } catch (const ERepositorioXMLError &indice) {
        ERepositorioXMLError::RecusarGravacao(indice.what());
    }
    m_provadaPara = chave;
}

void RepositorioZirkXML::TerminarGravacao()
{
    if (m_gravacoes > 0 && --m_gravacoes > 0)
        return;
    m_provadaPara.clear();
    m_gravados.clear();
}

void RepositorioZirkXML::SalvarArquivoDeclaracao()
{
    SalvarDocumento(DocumentosDeclaracao::Parte::Declaracao);
}

void RepositorioZirkXML::SalvarArquivoGanhosCapital()
{
    SalvarDocumento(DocumentosDeclaracao::Parte::GanhosCapital);
}

void RepositorioZirkXML::SalvarArquivoVariacaoCambial()
{
    SalvarDocumento(DocumentosDeclaracao::Parte::VariacaoCambial);
}

void RepositorioZirkXML::FecharDeclaracao()
{
    LimparCache();
}

void RepositorioZirkXML::LimparCache()
{
    DescartarDeclaracao();
    m_corrente.reset();
    m_provadaPara.clear();
    m_documentos.EsquecerLidos();
    m_travas.DestravarDeclaracao();
    m_cache.Esvaziar();
}

bool RepositorioZirkXML::TemDeclaracaoDe(const IdDeclaracao &id) const
{
    const IdDeclaracao *dono = GetCache(tipocache::Declaracao);
    return m_declaracao && dono && dono->MesmaDeclaracao(id);
}

void RepositorioZirkXML::DescartarDeclaracao()
{
    m_declaracao.reset();
    SetCache(nullptr, tipocache::Declaracao);
}

Declaracao *RepositorioZirkXML::RecuperarDeclaracao(const IdDeclaracao &id)
{
    if (!EhDeclaracaoCorrente(id) || !TemDeclaracaoDe(id)) {
        TArqTools::ExigirChaveValida(id);
        // An open declaration is read from memory, whatever became of its files meanwhile. A key
        // without a DEC file has no declaration: what else its folder holds is what a creation
        // that stopped half-way left, and the new declaration's files take its place.
        if (!EhDeclaracaoCorrente(id) && TArqTools::ObterArquivoDeclaracaoExistente(id, m_dirDados).empty())
            CriarDeclaracao(id);
        else
            CarregarDeclaracao(id);
    }
    if (m_cadastros)
        m_declaracao->SetCadastros(*m_cadastros);
    return m_declaracao.get();
}

void RepositorioZirkXML::CarregarDeclaracao(const IdDeclaracao &id)
{
    try {
        AbrirDeclaracao(id);
        pugi::xml_node raiz = GetDocumentoDeclaracao().document_element();
        pugi::xml_node dados = DocumentoXML::BuscarFilho(raiz, FabricaDadosDeclaracao::NomeElemento);
        if (!dados) {
            pugi::xml_document rascunho;
            dados = DocumentoXML::InserirNaPosicao(
                raiz,
                DocumentoXML::NovoElemento(&rascunho, FabricaDadosDeclaracao::NomeElemento, m_namespaceURI),
                0);
        }
        m_declaracao = FabricaDadosDeclaracao::LerElemento(dados, FabricaDadosDeclaracao::TipoDe(*m_corrente),
                                                           &*m_corrente);
        SetCache(&*m_corrente, tipocache::Declaracao);
    } catch (const ERepositorioXMLError &falha) {
        // The declaration open before, whose save was refused for its files alone, is still the
        // current one, whole, with what was typed in it.
        if (!falha.MantemDeclaracao())
            FecharDeclaracao();
        throw;
    } catch (const std::exception &falha) {
        FecharDeclaracao();
        ERepositorioXMLError::Relancar(falha, mensagens::xml::ErroRecuperandoDeclaracao);
    }
}

void RepositorioZirkXML::CriarDeclaracao(const IdDeclaracao &id)
{
    TArqTools::ExigirChaveValida(id);
    const IdDeclaracao chave = id;
    GravarCorrente();
    FecharDeclaracao();
    // A declaration the index cannot list is not made: nothing of it is written.
    m_indice.PorEmDia();
    try {
        m_corrente = chave;
        m_documentos.Nomear({TArqTools::ObterNomeArquivoDeclaracao(chave, m_dirDados),
                             TArqTools::ObterNomeArquivoGanhosCapital(chave, m_dirDados),
                             TArqTools::ObterNomeArquivoVariacaoCambial(chave, m_dirDados)});
        m_declaracao
            = FabricaDadosDeclaracao::LerElemento({}, FabricaDadosDeclaracao::TipoDe(chave), &*m_corrente);
        SetCache(&*m_corrente, tipocache::Declaracao);

        EsqueletoDeclaracao::Criar(*this, *m_declaracao);
        EsqueletoDeclaracao::CriarGanhosCapital(*this);
        EsqueletoDeclaracao::CriarVariacaoCambial(*this);
        std::error_code erro;
        if (!TArqTools::CriarPasta(m_dirDados, chave.GetIDDeclaracao(), erro))
            throw ERepositorioXMLError(
                mensagens::xml::ErroSalvandoDeclaracao
                + GravacaoSegura::Causa(m_dirDados + chave.GetIDDeclaracao(), erro.value()));
        m_travas.TravarDeclaracao(chave.GetIDDeclaracao());
        m_documentos.AnotarLidos();
        const GravacaoDeclaracao gravacao(*this);
        // The DEC file last: a declaration is listed by it, so it appears only once whole.
        SalvarArquivoGanhosCapital();
        SalvarArquivoVariacaoCambial();
        SalvarArquivoDeclaracao();
        m_indice.Atualizar(chave);
    } catch (const std::exception &falha) {
        // None of the files existed: whatever part of the set was written goes again.
        FecharDeclaracao();
        TArqTools::ExcluirArquivosDeclaracao(m_disco, chave, m_dirDados);
        ERepositorioXMLError::Relancar(falha, mensagens::xml::ErroRecuperandoDeclaracao);
    }
}

void RepositorioZirkXML::SalvarDeclaracao(const IdDeclaracao &id)
{
    if (!EhDeclaracaoCorrente(id) || !TemDeclaracaoDe(id))
        throw ERepositorioXMLError(mensagens::xml::SalvarDeclaracaoAntes);
    // The key handed over is the declaration's: what the caller changed in it (the receipt, Gerada,
    // the model) goes into the one key object the declaration object refers to, and is written.
    if (&id != &*m_corrente)
        *m_corrente = id;
    ERepositorioXMLError::Repassar(mensagens::xml::ErroSalvandoDadosDeclaracao, [&] {
        pugi::xml_node raiz = GetDocumentoDeclaracao().document_element();
        pugi::xml_document rascunho;
        pugi::xml_node novo = FabricaDadosDeclaracao::GerarElemento(
            m_declaracao.get(), FabricaDadosDeclaracao::NomeElemento, &rascunho, m_namespaceURI);
        if (pugi::xml_node antigo = DocumentoXML::BuscarFilho(raiz, FabricaDadosDeclaracao::NomeElemento)) {
            // A model that writes no values of the complete model keeps the ones it found.
            pugi::xml_node completa
                = DocumentoXML::BuscarFilho(antigo, FabricaDadosDeclaracao::ElementoCompleta);
            if (completa && !DocumentoXML::BuscarFilho(novo, FabricaDadosDeclaracao::ElementoCompleta))
                novo.append_copy(completa);
            DocumentoXML::Substituir(antigo, novo);
        } else {
            DocumentoXML::InserirNaPosicao(raiz, novo, 0);
        }
        FabricaIdDeclaracao::GravarNaRaiz(raiz, *m_corrente, m_namespaceURI);
        const GravacaoDeclaracao gravacao(*this);
        PrepararIndice(*m_corrente);
        SalvarArquivoDeclaracao();
        AtualizarIndice(*m_corrente);
    });
}

void RepositorioZirkXML::PrepararIndice(const IdDeclaracao &id)
{
    if (!m_documentos.Gravavel(DocumentosDeclaracao::Parte::Declaracao))
        return;
    ProvarParaGravar();
    EscreverNaGravacao([&] { m_indice.PrepararAtualizacao(id); });
}

void RepositorioZirkXML::AtualizarIndice(const IdDeclaracao &id)
{
    // Behind its file already, the entry waits for no lock another program keeps: it is written at the
    // first save that finds the index free, or at the next start.
    const bool atrasada = m_indice.Atrasada(id.GetIDDeclaracao());
    try {
        m_indice.Atualizar(id, atrasada ? GravacaoSegura::Espera::Nenhuma : GravacaoSegura::Espera::Prazo);
    } catch (const ERepositorioXMLError &falha) {
        // An operation's own save fails with it: undoing the operation puts the DEC file back.
        if (m_travas.EhReservaPropria(id.GetIDDeclaracao()))
            throw;
        m_indice.AnotarAtrasada(id);
        // The save was made: what would have the person try it again is left out.
        std::string causa = falha.what();
        const std::string tenteDeNovo = std::string(" ") + mensagens::xml::TenteDeNovoComOIndice;
        if (causa.ends_with(tenteDeNovo))
            causa.resize(causa.size() - tenteDeNovo.size());
        if (!atrasada)
            throw ERepositorioXMLError(FormatadorMensagem::Formatar(mensagens::xml::IndiceAtrasado, {causa}),
                                       ERepositorio::Efeito::Gravada);
    }
}

bool RepositorioZirkXML::PodeAbrirDeclaracao(const IdDeclaracao &id)
{
    try {
        // Closing drops what is in memory: the open declaration's changes are written first.
        if (EhDeclaracaoCorrente(id))
            GravarCorrente();
        AbrirDeclaracao(id);
        FecharDeclaracao();
        return true;
    } catch (...) {
        return false;
    }
}

void RepositorioZirkXML::CopiarRepositorios(const IdDeclaracao &origemDada, const IdDeclaracao &destinoDado)
{
    // Either key may be the store's current one, which closing empties.
    const IdDeclaracao origem = origemDada;
    const IdDeclaracao destino = destinoDado;
    if (!TArqTools::ChaveValida(origem.GetIDDeclaracao())
        || !TArqTools::ChaveValida(destino.GetIDDeclaracao())
        || TArqTools::ObterArquivoDeclaracaoExistente(origem, m_dirDados).empty())
        throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
    // Never over a declaration another program has open, nor from or over one half-way.
    TravaDeclaracao::VerificarLivre(PastaDe(destino));
    RecusarRetida(origem);
    RecusarRetida(destino);
    m_indice.PorEmDia();
    try {
        // The copy is taken of the files: what the open declaration holds in memory goes there first.
        GravarCorrente();
        if (EhDeclaracaoCorrente(destino))
            FecharDeclaracao();
        TArqTools::CopiarArquivosDeclaracao(
            m_disco, origem, destino, m_dirDados,
            [&](const std::string &dec) { return RenomearCopia(dec, destino); });
    } catch (const ERepositorioXMLError &falha) {
        // The target's files are as they were: the whole set is written at once or not at all.
        throw ERepositorioXMLError(std::string(mensagens::xml::ErroIntegrando) + " " + falha.what());
    } catch (const std::exception &) {
        throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
    }
}

// The copied DEC file still names its source: read back from the files, the copy would carry the
// source's key and its index entry would repeat the source's. Only the identifier changes, and before
// the copy is written: the copy keeps the source's model, name, answers and receipt, which are what its
// documents hold, and no file ever holds the source's data under the target's key.
std::string RepositorioZirkXML::RenomearCopia(const std::string &dec, const IdDeclaracao &destino) const
{
    pugi::xml_document documento;
    carga::Declaracao.Exigir(DocumentoXML::Analisar(documento, dec));
    if (!documento.document_element())
        throw ERepositorioXMLError(mensagens::xml::DeclaracaoNaoAbre);
    pugi::xml_node raiz = documento.document_element();
    IdDeclaracaoPtr chave = FabricaIdDeclaracao::LerElemento(
        DocumentoXML::BuscarFilho(raiz, FabricaIdDeclaracao::NomeElemento));
    if (!chave)
        return dec; // a file without a key is listed under its folder's name as it stands
    chave->SetIDDeclaracao(destino.GetIDDeclaracao());
    FabricaIdDeclaracao::GravarNaRaiz(raiz, *chave, m_namespaceURI);
    return DocumentoXML::Serializar(documento);
}

void RepositorioZirkXML::ExcluirDeclaracao(const IdDeclaracao &chave)
{
    const IdDeclaracao id = chave; // may be the store's current key, which closing empties
    if (!EhDeclaracaoCorrente(id))
        GravarCorrente();
    FecharDeclaracao();
    m_documentos.EsquecerArquivos();
    // Never under another program that has it open, nor one half-way between two states.
    if (TArqTools::ChaveValida(id.GetIDDeclaracao())) {
        TravaDeclaracao::VerificarLivre(PastaDe(id));
        RecusarRetida(id);
    }
    m_indice.PorEmDia();
    // The declaration document goes first and alone: while it cannot be deleted the declaration stays
    // whole and listed; once it is gone the store sees no declaration there, and the index follows.
    ExcluirArquivo(TArqTools::ObterArquivoDeclaracaoExistente(id, m_dirDados));
    m_indice.EsquecerDanificada(id);
    m_indice.Remover(id);
    TArqTools::ExcluirArquivosDeclaracao(m_disco, id, m_dirDados);
    // A demonstrative left behind would be read into a new declaration of the same key: told, never
    // passed over as a deletion done.
    ExcluirArquivo(TArqTools::ObterArquivoGanhosCapitalExistente(id, m_dirDados));
    ExcluirArquivo(TArqTools::ObterArquivoVariacaoCambialExistente(id, m_dirDados));
}

void RepositorioZirkXML::ReservarDeclaracao(const IdDeclaracao &id)
{
    TArqTools::ExigirChaveValida(id);
    m_indice.PorEmDia();
    // Held from before the reserve is made until it is gone: another program's start leaves the
    // reserve alone, and no other program opens the declaration half-way.
    m_travas.TravarReserva(id.GetIDDeclaracao());
    try {
        ReservaDeclaracao::Abrir(m_disco, m_dirDados, id.GetIDDeclaracao(), DevolucaoIndice());
    } catch (...) {
        // A reserve left by an earlier operation that could not be settled keeps its lock.
        if (!ReservaDeclaracao::Pendente(m_dirDados, id.GetIDDeclaracao()))
            m_travas.DestravarReserva();
        else
            m_travas.DeixarReserva();
        throw;
    }
}

void RepositorioZirkXML::VerificarSubstituicao(const IdDeclaracao &id)
{
    TArqTools::ExigirChaveValida(id);
    TravaDeclaracao::VerificarLivre(PastaDe(id));
    RecusarRetida(id);
    ReservaDeclaracao::ConferirGuardaveis(m_dirDados, id.GetIDDeclaracao());
}

void RepositorioZirkXML::ConfirmarReserva(const IdDeclaracao &id)
{
    TArqTools::ExigirChaveValida(id);
    ReservaDeclaracao::Confirmar(m_disco, m_dirDados, id.GetIDDeclaracao());
    m_travas.DestravarReserva();
}

void RepositorioZirkXML::DesfazerReserva(const IdDeclaracao &id)
{
    TArqTools::ExigirChaveValida(id);
    const IdDeclaracao chave = id;
    // What the store holds of the operation's data is never written again.
    FecharDeclaracao();
    m_documentos.EsquecerArquivos();
    try {
        ReservaDeclaracao::Desfazer(m_disco, m_dirDados, chave.GetIDDeclaracao(), DevolucaoIndice());
    } catch (...) {
        // The lock stays with this program while it runs: no other start takes the reserve before
        // this program ends, and this store no longer treats the declaration as its operation's.
        m_travas.DeixarReserva();
        m_indice.Ler();
        throw;
    }
    m_travas.DestravarReserva();
    m_indice.Ler();
}

ReservaDeclaracao::DevolucaoIndice RepositorioZirkXML::DevolucaoIndice()
{
    return [this](const std::string &chave, const std::string &anterior) {
        m_indice.DevolverEntrada(chave, anterior);
    };
}

void RepositorioZirkXML::ExcluirArquivo(const std::string &caminho) const
{
    if (!caminho.empty() && !m_disco.ExcluirArquivo(caminho))
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(mensagens::xml::ErroExcluindoArquivo, {caminho})
            + GravacaoSegura::Causa("", errno));
}

} // namespace zirk
