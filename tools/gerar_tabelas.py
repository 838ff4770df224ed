#!/usr/bin/env python3
"""Generates the reference-table files that the program ships (data/tables/*.txt).

Run by hand from anywhere:

    python3 tools/gerar_tabelas.py [--dados DIR] [--saida DIR]

--dados is the folder with the public source lists (municipios.csv, estados.csv,
bancos.csv, paises-bacen.csv); by default ../shared/data beside the repository.
--saida is where the tables go; by default data/tables of the repository.

File format of every table (read by RepositorioTabelasArquivo):
  * Windows-1252 text, lines ending in CR LF;
  * one data line per row: the columns one after the other at fixed widths, no
    separators, each value filled with blanks on the right to its width, and one more
    blank at the end (record length = sum of the widths + 1);
  * the last line is the two bytes 0x10 0x0C followed by the sum of the byte values of
    every data line (line ends not counted), in decimal, zero-filled to 10 digits.
    Nothing follows it, not even a line end.

A value longer than its column stops the run, except for bank names, which are cut to
60 characters. A text that Windows-1252 cannot hold stops the run too.

The municipality, bank and country lists are today's public lists, not those of 2006;
what did not exist in 2006 is left out where that is known (see data/tables/README.md).
The code lists of the declaration itself (natures of occupation, occupations, kinds of
dependant, asset, debt, payment, rural activity and rural asset, conditions of rural
exploitation, kinds of street, representations abroad) are written below by hand.

Standard library only; the output is deterministic (the same input gives the same bytes).
"""

from __future__ import annotations

import argparse
import csv
import sys
import unicodedata
from pathlib import Path

ENCODING = "cp1252"
TRAILER_MARK = b"\x10\x0c"
LINE_END = b"\r\n"

# Table name -> column widths, in the order of the columns of a line.
LAYOUTS: dict[str, tuple[int, ...]] = {
    "UFs": (2, 20),
    "NaturezaOcupacao": (2, 117),
    "Representacoes": (3, 25, 25, 40),  # Codigo, Cidade, Pais, Representacao
    "OcupPrincipal1": (2, 100),
    "OcupPrincipal2": (2, 3, 140),  # first-level code, own code, description
    "Dependencias": (2, 250),
    "TipoBens": (2, 120),
    "TipoDivida": (2, 60),
    "TipoPagamentos": (2, 90),
    "TipoAtividadesRurais": (2, 140),
    "CondicoesExploracao": (1, 60),
    "Bancos": (3, 60),
    "TipoBensAR": (2, 120),
    "Paises": (3, 42),
    "Municipios": (4, 56),
    "TipoLogradouros": (15, 1),  # the name is code and description; column 2 unused
    "Ceps": (4, 8, 8),  # municipality code, first CEP, last CEP
    "BancosDebito": (3, 60),
}


class ErroTabela(Exception):
    """A source value that cannot go into its table as it is."""


# ---------------------------------------------------------------------------
# Writing and reading the file format
# ---------------------------------------------------------------------------

def montar_linha(tabela: str, valores: tuple[str, ...], cortar: frozenset[int] = frozenset()) -> bytes:
    """One data line of a table, as bytes. cortar: column indexes that may be cut."""
    larguras = LAYOUTS[tabela]
    if len(valores) != len(larguras):
        raise ErroTabela(f"{tabela}: {len(valores)} values for {len(larguras)} columns: {valores!r}")
    partes = []
    for coluna, (valor, largura) in enumerate(zip(valores, larguras)):
        if any(c in valor for c in "\r\n\x10\x0c"):
            raise ErroTabela(f"{tabela}: control character in {valor!r}")
        if len(valor) > largura:
            if coluna not in cortar:
                raise ErroTabela(
                    f"{tabela}: value of {len(valor)} characters for a column of {largura}: {valor!r}")
            valor = valor[:largura].rstrip()
        try:
            codificado = valor.encode(ENCODING)
        except UnicodeEncodeError as erro:
            raise ErroTabela(f"{tabela}: {valor!r} cannot be written in {ENCODING}: {erro}") from erro
        partes.append(codificado.ljust(largura, b" "))
    linha = b"".join(partes) + b" "
    assert len(linha) == sum(larguras) + 1
    return linha


def montar_arquivo(tabela: str, linhas: list[tuple[str, ...]], cortar: frozenset[int] = frozenset()) -> bytes:
    """The whole content of <tabela>.txt: the data lines and the trailer."""
    dados = [montar_linha(tabela, valores, cortar) for valores in linhas]
    soma = sum(sum(linha) for linha in dados)
    conteudo = b"".join(linha + LINE_END for linha in dados)
    return conteudo + TRAILER_MARK + f"{soma:010d}".encode("ascii")


def ler_tabela(caminho: Path, larguras: tuple[int, ...]) -> list[tuple[str, ...]]:
    """Reads a table file back, checking its format strictly; returns the rows (trimmed on the right)."""
    conteudo = caminho.read_bytes()
    comprimento = sum(larguras) + 1
    pedacos = conteudo.split(LINE_END)
    trailer = pedacos[-1]
    if not trailer.startswith(TRAILER_MARK):
        raise ErroTabela(f"{caminho.name}: the last line is not the trailer (or something follows it)")
    digitos = trailer[len(TRAILER_MARK):]
    if len(digitos) != 10 or not digitos.isdigit():
        raise ErroTabela(f"{caminho.name}: trailer sum is not 10 digits: {digitos!r}")
    linhas = []
    soma = 0
    for numero, linha in enumerate(pedacos[:-1], start=1):
        if linha.startswith(TRAILER_MARK):
            raise ErroTabela(f"{caminho.name}: line {numero}: trailer before the end")
        if b"\r" in linha or b"\n" in linha:
            raise ErroTabela(f"{caminho.name}: line {numero}: stray line-end byte")
        if len(linha) != comprimento:
            raise ErroTabela(f"{caminho.name}: line {numero}: {len(linha)} bytes, expected {comprimento}")
        if linha[-1:] != b" ":
            raise ErroTabela(f"{caminho.name}: line {numero}: no blank after the last column")
        soma += sum(linha)
        texto = linha.decode(ENCODING)
        valores = []
        inicio = 0
        for largura in larguras:
            valores.append(texto[inicio:inicio + largura].rstrip(" "))
            inicio += largura
        linhas.append(tuple(valores))
    if int(digitos) != soma:
        raise ErroTabela(f"{caminho.name}: trailer says {int(digitos)}, data lines sum to {soma}")
    return linhas


# ---------------------------------------------------------------------------
# Helpers
# ---------------------------------------------------------------------------

def chave_alfabetica(texto: str) -> tuple[str, str]:
    """Sort key for names: accents folded and case ignored, then the text itself for ties."""
    sem_acento = "".join(c for c in unicodedata.normalize("NFD", texto) if not unicodedata.combining(c))
    return (sem_acento.casefold(), texto)


def ler_csv(caminho: Path) -> list[dict[str, str]]:
    # utf-8-sig: estados.csv starts with a byte-order mark.
    with caminho.open(encoding="utf-8-sig", newline="") as arquivo:
        return list(csv.DictReader(arquivo))


# ---------------------------------------------------------------------------
# States, municipalities and postal codes (from the public lists)
# ---------------------------------------------------------------------------

# Postal-code (CEP) ranges of each UF, as the postal service publishes them. The
# municipality lists carry no postal codes, so every municipality gets the range(s)
# of its UF.
FAIXAS_CEP_UF: dict[str, list[tuple[str, str]]] = {
    "AC": [("69900000", "69999999")],
    "AL": [("57000000", "57999999")],
    "AM": [("69000000", "69299999"), ("69400000", "69899999")],
    "AP": [("68900000", "68999999")],
    "BA": [("40000000", "48999999")],
    "CE": [("60000000", "63999999")],
    "DF": [("70000000", "72799999"), ("73000000", "73699999")],
    "ES": [("29000000", "29999999")],
    "GO": [("72800000", "72999999"), ("73700000", "76799999")],
    "MA": [("65000000", "65999999")],
    "MG": [("30000000", "39999999")],
    "MS": [("79000000", "79999999")],
    "MT": [("78000000", "78899999")],
    "PA": [("66000000", "68899999")],
    "PB": [("58000000", "58999999")],
    "PE": [("50000000", "56999999")],
    "PI": [("64000000", "64999999")],
    "PR": [("80000000", "87999999")],
    "RJ": [("20000000", "28999999")],
    "RN": [("59000000", "59999999")],
    "RO": [("76800000", "76999999")],
    "RR": [("69300000", "69399999")],
    "RS": [("90000000", "99999999")],
    "SC": [("88000000", "89999999")],
    "SE": [("49000000", "49999999")],
    "SP": [("01000000", "19999999")],
    "TO": [("77000000", "77999999")],
}

# Municipalities installed after 2006 (in the source list, absent from the 2006 one).
MUNICIPIOS_POSTERIORES_A_2006 = {
    ("PA", "Mojuí dos Campos"),
    ("SC", "Pescaria Brava"),
    ("SC", "Balneário Rincão"),
    ("MS", "Paraíso das Águas"),
    ("RS", "Pinto Bandeira"),
}

# The delivery file's municipality-name field is 40 characters wide.
LARGURA_NOME_MUNICIPIO_ENTREGA = 40


def carregar_ufs(dados: Path) -> list[tuple[str, str]]:
    """(code, name) of the 27 UFs, in the order of their codes."""
    ufs = sorted((linha["uf"], linha["nome"]) for linha in ler_csv(dados / "estados.csv"))
    if len(ufs) != 27 or sorted(FAIXAS_CEP_UF) != [uf for uf, _ in ufs]:
        raise ErroTabela(f"estados.csv: expected the 27 UFs, found {[uf for uf, _ in ufs]}")
    return ufs


def carregar_municipios(dados: Path, ufs: list[tuple[str, str]]) -> dict[str, list[tuple[str, str]]]:
    """UF code -> [(4-digit code, name)] sorted by name; municipalities of after 2006 left out."""
    sigla_por_ibge = {linha["codigo_uf"]: linha["uf"] for linha in ler_csv(dados / "estados.csv")}
    por_uf: dict[str, list[tuple[str, str]]] = {uf: [] for uf, _ in ufs}
    codigos_vistos: set[str] = set()
    omitidos = set()
    for linha in ler_csv(dados / "municipios.csv"):
        uf = sigla_por_ibge[linha["codigo_uf"]]
        nome = linha["nome"].strip()
        if (uf, nome) in MUNICIPIOS_POSTERIORES_A_2006:
            omitidos.add((uf, nome))
            continue
        siafi = linha["siafi_id"].strip()
        if not siafi.isdigit() or int(siafi) < 1 or int(siafi) > 9999:
            raise ErroTabela(f"municipios.csv: bad siafi_id {siafi!r} for {nome} ({uf})")
        codigo = siafi.zfill(4)
        if codigo in codigos_vistos:
            raise ErroTabela(f"municipios.csv: siafi_id {codigo} repeated")
        codigos_vistos.add(codigo)
        if len(nome) > LARGURA_NOME_MUNICIPIO_ENTREGA:
            raise ErroTabela(f"municipios.csv: {nome!r} is longer than the delivery file's field")
        if nome in FAIXAS_CEP_UF:
            # A name made of a UF's letters would be taken for the header of a UF's run.
            raise ErroTabela(f"municipios.csv: municipality named like a UF: {nome!r}")
        por_uf[uf].append((codigo, nome))
    if omitidos != MUNICIPIOS_POSTERIORES_A_2006:
        raise ErroTabela(f"municipios.csv: not found to leave out: {MUNICIPIOS_POSTERIORES_A_2006 - omitidos}")
    for uf in por_uf:
        por_uf[uf].sort(key=lambda item: chave_alfabetica(item[1]))
    return por_uf


def linhas_municipios(ufs, por_uf) -> list[tuple[str, str]]:
    """All municipalities in one sequence. Each UF's run is headed by a row whose
    description is the UF's code and whose code is blank (so that it can never be
    taken for a municipality code); the UFs follow in the order of their codes, the
    municipalities of a UF in alphabetical order of their names."""
    linhas = []
    for uf, _ in ufs:
        linhas.append(("", uf))
        linhas.extend(por_uf[uf])
    return linhas


def linhas_ceps(ufs, por_uf) -> list[tuple[str, str, str]]:
    """One row per municipality per postal-code range of its UF, in the order of Municipios."""
    linhas = []
    for uf, _ in ufs:
        for codigo, _nome in por_uf[uf]:
            for inicial, final in FAIXAS_CEP_UF[uf]:
                linhas.append((codigo, inicial, final))
    return linhas


# ---------------------------------------------------------------------------
# Countries (from the central bank's country table)
# ---------------------------------------------------------------------------

def digito_pais(radical: str) -> int:
    """Check digit of a central-bank country code: modulo 11 with weights 4, 3, 2."""
    resto = sum(int(c) * p for c, p in zip(radical, (4, 3, 2))) % 11
    return 0 if resto < 2 else 11 - resto


# Names given by hand to codes of the source list.
NOMES_PAISES_AJUSTADOS = {
    # 1988 appears twice in the source list, as COVEITE and as KUWAIT (the same country).
    "1988": "COVEITE",
    # The source name, "GUERNSEY, ILHA DO CANAL (INCLUI ALDERNEY E SARK)", is longer than
    # the 42-character column.
    "3212": "GUERNSEY, ILHA DO CANAL",
}


def linhas_paises(dados: Path) -> list[tuple[str, str]]:
    """3-digit code (the 4-digit code without its check digit) and name, in code order.

    Countries whose 4-digit code does not end in a valid check digit were added to the
    central bank's table after the check-digit codes (Aland, Curaçao, South Sudan and
    others, some of them second codes of countries already listed) and are left out:
    their first three digits would also clash with other countries' codes."""
    por_codigo: dict[str, str] = {}
    for linha in ler_csv(dados / "paises-bacen.csv"):
        codigo4 = linha["codigo_bacen"].strip()
        nome = linha["nome"].strip()
        if len(codigo4) != 4 or not codigo4.isdigit():
            raise ErroTabela(f"paises-bacen.csv: bad code {codigo4!r}")
        if int(codigo4[3]) != digito_pais(codigo4[:3]):
            continue
        if codigo4 in NOMES_PAISES_AJUSTADOS:
            nome = NOMES_PAISES_AJUSTADOS[codigo4]
        codigo3 = codigo4[:3]
        if codigo3 in por_codigo and por_codigo[codigo3] != nome:
            raise ErroTabela(f"paises-bacen.csv: code {codigo3} for {por_codigo[codigo3]!r} and {nome!r}")
        por_codigo[codigo3] = nome
    for codigo, nome in (("105", "BRASIL"), ("249", "ESTADOS UNIDOS")):
        if por_codigo.get(codigo) != nome:
            raise ErroTabela(f"paises-bacen.csv: code {codigo} is not {nome}")
    return sorted(por_codigo.items())


# ---------------------------------------------------------------------------
# Banks (from the public list of COMPE participants)
# ---------------------------------------------------------------------------

LARGURA_NOME_BANCO = 60
ULTIMA_DATA = "2006-12-31"

# Banks that operated in 2006 and have since merged or closed, so they are missing from
# today's list of participants.
BANCOS_DE_2006_ENCERRADOS = {
    "027": "Banco do Estado de Santa Catarina S.A.",
    "151": "Banco Nossa Caixa S.A.",
    "229": "Banco Cruzeiro do Sul S.A.",
    "347": "Banco Sudameris Brasil S.A.",
    "356": "Banco ABN AMRO Real S.A.",
    "409": "UNIBANCO - União de Bancos Brasileiros S.A.",
    "453": "Banco Rural S.A.",
}

# Banks of today's list whose name changed after 2006: the name they had then.
NOMES_DE_2006 = {
    "033": "Banco Santander Banespa S.A.",
    "341": "Banco Itaú S.A.",
    "399": "HSBC Bank Brasil S.A. - Banco Múltiplo",
}

# The large retail banks that offered the automatic debit of the tax quotas in 2007.
CODIGOS_BANCOS_DEBITO = (
    "001", "003", "004", "021", "027", "033", "037", "041", "047", "070", "104",
    "151", "237", "341", "356", "389", "399", "409", "422", "748", "756",
)


def linhas_bancos(dados: Path) -> list[tuple[str, str]]:
    """COMPE code and long name, in code order; banks started after 2006 left out (a
    bank without a start date is kept), the closed banks of 2006 added."""
    bancos: dict[str, str] = {}
    for linha in ler_csv(dados / "bancos.csv"):
        codigo = linha["COMPE"].strip()
        if len(codigo) != 3 or not codigo.isdigit():
            raise ErroTabela(f"bancos.csv: bad COMPE code {codigo!r}")
        inicio = linha["DateOperationStarted"].strip()[:10]
        if inicio and inicio > ULTIMA_DATA:
            continue
        if codigo in bancos:
            raise ErroTabela(f"bancos.csv: COMPE code {codigo} repeated")
        bancos[codigo] = " ".join(linha["LongName"].split())
    for codigo, nome in BANCOS_DE_2006_ENCERRADOS.items():
        if codigo in bancos:
            raise ErroTabela(f"bancos.csv already has {codigo}; drop it from the closed banks")
        bancos[codigo] = nome
    for codigo, nome in NOMES_DE_2006.items():
        if codigo not in bancos:
            raise ErroTabela(f"bancos.csv: {codigo} missing; drop it from the 2006 names")
        bancos[codigo] = nome
    return sorted(bancos.items())


def linhas_bancos_debito(bancos: list[tuple[str, str]]) -> list[tuple[str, str]]:
    nomes = dict(bancos)
    faltam = [codigo for codigo in CODIGOS_BANCOS_DEBITO if codigo not in nomes]
    if faltam:
        raise ErroTabela(f"automatic-debit banks missing from Bancos: {faltam}")
    return [(codigo, nomes[codigo]) for codigo in sorted(CODIGOS_BANCOS_DEBITO)]


# ---------------------------------------------------------------------------
# Code lists of the declaration, written by hand
# ---------------------------------------------------------------------------

# Nature of occupation. 81 is the estate (espólio): it admits no principal occupation;
# 13, 61, 62, 71 and 72 need none.
NATUREZA_OCUPACAO = [
    ("11", "Empregado de empresa do setor privado, exceto de instituição financeira"),
    ("12", "Empregado de instituição financeira pública ou privada"),
    ("13", "Empregado doméstico"),
    ("21", "Servidor público federal, inclusive de autarquia e fundação"),
    ("22", "Servidor público estadual ou do Distrito Federal, inclusive de autarquia e fundação"),
    ("23", "Servidor público municipal, inclusive de autarquia e fundação"),
    ("24", "Empregado de empresa pública ou de sociedade de economia mista"),
    ("25", "Militar das Forças Armadas, policial militar ou bombeiro militar"),
    ("31", "Empregador, sócio ou titular de empresa"),
    ("41", "Profissional liberal ou autônomo sem vínculo de emprego"),
    ("42", "Titular de serviço notarial ou de registro (cartório)"),
    ("51", "Capitalista que auferiu rendimentos de capital, inclusive aluguéis"),
    ("61", "Aposentado ou militar reformado"),
    ("62", "Pensionista"),
    ("71", "Bolsista ou estagiário"),
    ("72", "Estudante, do lar ou sem ocupação"),
    ("81", "Espólio"),
    ("90", "Outros"),
]

# Principal occupation, two levels. The code of a second-level occupation (3 digits)
# begins with the code of its first-level group (2 digits).
OCUPACOES = [
    ("10", "Engenharia, arquitetura e ciências exatas", [
        ("101", "Engenheiro"),
        ("102", "Arquiteto e urbanista"),
        ("103", "Agrimensor e topógrafo"),
        ("104", "Químico"),
        ("105", "Físico"),
        ("106", "Geólogo e geofísico"),
        ("107", "Matemático, estatístico e atuário"),
        ("108", "Meteorologista e oceanógrafo"),
    ]),
    ("11", "Ciências biológicas e agrárias", [
        ("111", "Biólogo"),
        ("112", "Engenheiro agrônomo e florestal"),
        ("113", "Médico veterinário e zootecnista"),
        ("114", "Técnico agrícola e agropecuário"),
    ]),
    ("12", "Informática", [
        ("121", "Analista de sistemas"),
        ("122", "Programador de computador"),
        ("123", "Técnico em informática e operador de computador"),
    ]),
    ("13", "Saúde", [
        ("131", "Médico"),
        ("132", "Odontólogo"),
        ("133", "Farmacêutico"),
        ("134", "Enfermeiro"),
        ("135", "Fisioterapeuta e terapeuta ocupacional"),
        ("136", "Fonoaudiólogo"),
        ("137", "Nutricionista"),
        ("138", "Psicólogo e psicanalista"),
        ("139", "Técnico e auxiliar de enfermagem, de laboratório, de radiologia e afins"),
    ]),
    ("14", "Ensino", [
        ("141", "Professor de ensino superior"),
        ("142", "Professor de ensino médio"),
        ("143", "Professor de ensino fundamental"),
        ("144", "Professor de educação infantil"),
        ("145", "Instrutor e professor de cursos livres"),
        ("146", "Pedagogo, orientador e supervisor educacional"),
    ]),
    ("15", "Direito e justiça", [
        ("151", "Advogado"),
        ("152", "Magistrado"),
        ("153", "Membro do Ministério Público"),
        ("154", "Defensor público e procurador"),
        ("155", "Delegado de polícia"),
        ("156", "Tabelião e oficial de registro"),
        ("157", "Serventuário da justiça e escrevente"),
    ]),
    ("16", "Ciências sociais, economia e administração", [
        ("161", "Economista"),
        ("162", "Administrador"),
        ("163", "Contador"),
        ("164", "Auditor"),
        ("165", "Sociólogo, antropólogo e cientista político"),
        ("166", "Assistente social"),
        ("167", "Bibliotecário, arquivista e museólogo"),
        ("168", "Secretário executivo"),
        ("169", "Tradutor e intérprete"),
    ]),
    ("17", "Comunicação e artes", [
        ("171", "Jornalista"),
        ("172", "Publicitário e relações públicas"),
        ("173", "Escritor e redator"),
        ("174", "Ator, diretor de espetáculos e produtor"),
        ("175", "Músico e cantor"),
        ("176", "Artista plástico"),
        ("177", "Desenhista, designer e decorador"),
        ("178", "Fotógrafo e cinegrafista"),
        ("179", "Atleta, desportista e técnico esportivo"),
    ]),
    ("18", "Religião", [
        ("181", "Sacerdote ou membro de ordem ou culto religioso"),
    ]),
    ("20", "Poder público, direção e gerência", [
        ("201", "Membro do Poder Legislativo"),
        ("202", "Membro do Poder Executivo (ministro, secretário, prefeito e afins)"),
        ("203", "Diplomata"),
        ("204", "Dirigente de órgão público"),
        ("205", "Diretor de empresa"),
        ("206", "Gerente"),
        ("207", "Dirigente de partido político, sindicato ou entidade sem fins lucrativos"),
        ("208", "Proprietário de estabelecimento comercial, industrial ou de serviços"),
    ]),
    ("21", "Fiscalização e serviço público", [
        ("211", "Auditor fiscal e fiscal de tributos"),
        ("212", "Agente de fiscalização (trabalho, saúde, meio ambiente e outros)"),
        ("213", "Servidor da área administrativa"),
        ("214", "Oficial de justiça"),
    ]),
    ("30", "Técnicos de nível médio", [
        ("301", "Técnico em contabilidade"),
        ("302", "Técnico em eletricidade, eletrônica e telecomunicações"),
        ("303", "Técnico em mecânica"),
        ("304", "Técnico em edificações e estradas"),
        ("305", "Técnico em química"),
        ("306", "Desenhista técnico"),
        ("307", "Técnico em segurança do trabalho"),
        ("309", "Outros técnicos de nível médio"),
    ]),
    ("40", "Serviços administrativos", [
        ("401", "Auxiliar administrativo e escriturário"),
        ("402", "Secretário"),
        ("403", "Recepcionista e telefonista"),
        ("404", "Bancário e caixa"),
        ("405", "Operador de telemarketing"),
        ("406", "Contínuo e mensageiro"),
    ]),
    ("50", "Comércio", [
        ("501", "Comerciante"),
        ("502", "Vendedor e balconista"),
        ("503", "Representante comercial"),
        ("504", "Corretor de imóveis"),
        ("505", "Corretor de seguros"),
        ("506", "Corretor e agente de valores mobiliários"),
        ("507", "Agente de viagens"),
        ("508", "Leiloeiro, avaliador e despachante"),
    ]),
    ("51", "Serviços pessoais e domésticos", [
        ("511", "Empregado doméstico"),
        ("512", "Cabeleireiro, barbeiro, manicure e esteticista"),
        ("513", "Cozinheiro, garçom e trabalhador de hotelaria"),
        ("514", "Porteiro, zelador e faxineiro"),
        ("515", "Comissário de bordo"),
        ("516", "Guia de turismo"),
        ("517", "Vigilante e segurança"),
    ]),
    ("60", "Agropecuária, pesca e extração", [
        ("601", "Produtor agropecuário"),
        ("602", "Trabalhador rural"),
        ("603", "Pescador"),
        ("604", "Trabalhador florestal e extrativista"),
        ("605", "Garimpeiro"),
    ]),
    ("70", "Indústria e construção", [
        ("701", "Pedreiro e trabalhador da construção civil"),
        ("702", "Eletricista"),
        ("703", "Mecânico"),
        ("704", "Marceneiro e carpinteiro"),
        ("705", "Operador de máquinas"),
        ("706", "Metalúrgico, soldador e serralheiro"),
        ("707", "Costureiro e alfaiate"),
        ("708", "Gráfico"),
        ("709", "Outros trabalhadores da indústria"),
    ]),
    ("80", "Transportes", [
        ("801", "Piloto de aeronave"),
        ("802", "Comandante e tripulante de embarcação"),
        ("803", "Motorista de veículo de carga ou de passageiros"),
        ("804", "Motorista de táxi"),
        ("805", "Maquinista e condutor de trem ou metrô"),
    ]),
    ("90", "Forças armadas, polícia e bombeiros", [
        ("901", "Militar das Forças Armadas"),
        ("902", "Policial militar"),
        ("903", "Bombeiro militar"),
        ("904", "Policial civil e federal"),
        ("905", "Guarda municipal"),
    ]),
    ("99", "Outras ocupações", [
        ("999", "Outras ocupações não especificadas"),
    ]),
]

# Relations of dependency. The age and CPF rules of the model use 11, 21, 22, 24, 25,
# 31 and 41; 23 and 26 (any age) and 51 get no age check.
DEPENDENCIAS = [
    ("11", "Cônjuge ou companheiro(a) com o(a) qual o contribuinte tenha filho(s) ou viva há mais de 5 anos"),
    ("21", "Filho(a) ou enteado(a), até 21 anos de idade"),
    ("22", "Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica de segundo grau, até 24 anos de idade"),
    ("23", "Filho(a) ou enteado(a), em qualquer idade, quando incapacitado(a) física e/ou mentalmente para o trabalho"),
    ("24", "Irmão(ã), neto(a) ou bisneto(a), sem arrimo dos pais, do(a) qual o contribuinte detenha a guarda judicial,"
           " até 21 anos de idade"),
    ("25", "Irmão(ã), neto(a) ou bisneto(a), sem arrimo dos pais, de 21 a 24 anos, se ainda cursando"
           " estabelecimento de ensino superior ou escola técnica de segundo grau, desde que o contribuinte"
           " tenha detido sua guarda judicial até os 21 anos"),
    ("26", "Irmão(ã), neto(a) ou bisneto(a), sem arrimo dos pais, do(a) qual o contribuinte detenha a guarda judicial,"
           " em qualquer idade, quando incapacitado(a) física e/ou mentalmente para o trabalho"),
    ("31", "Pais, avós e bisavós que, em 2006, receberam rendimentos, tributáveis ou não, até R$ 14.992,32"),
    ("41", "Menor pobre, até 21 anos, que o contribuinte crie e eduque e do qual detenha a guarda judicial"),
    ("51", "Pessoa absolutamente incapaz, da qual o contribuinte seja tutor ou curador"),
]

# Kinds of asset and right. 61 is an account in Brazil and 62 one abroad: the model
# refuses 61 with the location abroad and 62 with the location Brazil.
TIPO_BENS = [
    ("11", "Prédio residencial"),
    ("12", "Prédio comercial"),
    ("13", "Galpão"),
    ("14", "Apartamento"),
    ("15", "Casa"),
    ("16", "Terreno"),
    ("17", "Terra nua"),
    ("18", "Sala ou conjunto"),
    ("19", "Construção"),
    ("21", "Benfeitorias"),
    ("22", "Loja"),
    ("29", "Outros bens imóveis"),
    ("31", "Veículo automotor terrestre: caminhão, automóvel, moto, etc."),
    ("32", "Aeronave"),
    ("33", "Embarcação"),
    ("34", "Bem relacionado com o exercício da atividade autônoma"),
    ("35", "Jóia, quadro, objeto de arte, de coleção, antiguidade, etc."),
    ("39", "Outros bens móveis"),
    ("41", "Ações (inclusive as provenientes de linha telefônica)"),
    ("42", "Quotas ou quinhões de capital"),
    ("49", "Outras participações societárias"),
    ("51", "Caderneta de poupança"),
    ("52", "Aplicação de renda fixa (CDB, RDB e outros)"),
    ("53", "Ouro, ativo financeiro"),
    ("54", "Mercados futuros, de opções e a termo (posição positiva)"),
    ("55", "Fundo de curto prazo"),
    ("56", "Fundo de longo prazo e fundo de investimento em direitos creditórios (FIDC)"),
    ("57", "Fundo de investimento imobiliário"),
    ("58", "Fundos de ações, de privatização, de empresas emergentes, de participações e de índice de mercado"),
    ("59", "Outras aplicações e investimentos"),
    ("61", "Depósito bancário em conta corrente no País"),
    ("62", "Depósito bancário em conta corrente no exterior"),
    ("63", "Dinheiro em espécie - moeda nacional"),
    ("64", "Dinheiro em espécie - moeda estrangeira"),
    ("69", "Outros depósitos à vista e numerário"),
    ("71", "Crédito decorrente de empréstimo"),
    ("72", "Crédito decorrente de alienação"),
    ("73", "Plano PAIT e caderneta pecúlio"),
    ("74", "Poupança para construção ou aquisição de bem imóvel"),
    ("79", "Outros créditos e poupança vinculados"),
    ("91", "Licença e concessão especiais"),
    ("92", "Título de clube e assemelhado"),
    ("93", "Direito de autor, de inventor e patente"),
    ("94", "Direito de lavra e assemelhado"),
    ("95", "Consórcio não contemplado"),
    ("96", "Leasing"),
    ("97", "VGBL - Vida Gerador de Benefício Livre"),
    ("99", "Outros bens e direitos"),
]

# Kinds of debt and real charge.
TIPO_DIVIDA = [
    ("11", "Estabelecimento bancário comercial"),
    ("12", "Sociedade de crédito, financiamento e investimento"),
    ("13", "Sociedade de crédito imobiliário"),
    ("14", "Outras pessoas jurídicas"),
    ("15", "Pessoas físicas"),
    ("16", "Outras dívidas e ônus reais"),
]

# Kinds of payment and donation. Odd codes 01 to 11 are expenses in Brazil, the even
# codes 02 to 10 the same expenses abroad (no CPF/CNPJ check); 03/04 are tied to a
# dependant and 05/06 to an alimentando; 07, 09 and 11 name the main beneficiaries of
# medical expenses; 18 is the employer's contribution for a domestic employee (NIT).
TIPO_PAGAMENTOS = [
    ("01", "Instrução no Brasil - do declarante"),
    ("02", "Instrução no exterior - do declarante"),
    ("03", "Instrução no Brasil - de dependentes"),
    ("04", "Instrução no exterior - de dependentes"),
    ("05", "Instrução no Brasil - de alimentandos"),
    ("06", "Instrução no exterior - de alimentandos"),
    ("07", "Médicos, dentistas, psicólogos, fisioterapeutas, fonoaudiólogos e afins no Brasil"),
    ("08", "Médicos, dentistas, psicólogos, fisioterapeutas, fonoaudiólogos e afins no exterior"),
    ("09", "Hospitais, clínicas e laboratórios no Brasil"),
    ("10", "Hospitais, clínicas e laboratórios no exterior"),
    ("11", "Planos de saúde no Brasil"),
    ("12", "Pensão alimentícia judicial"),
    ("13", "Contribuições para previdência privada"),
    ("14", "Contribuições para Fundo de Aposentadoria Programada Individual - FAPI"),
    ("15", "Doações - Estatuto da Criança e do Adolescente"),
    ("16", "Doações e patrocínios - Incentivo à cultura"),
    ("17", "Doações e patrocínios - Incentivo à atividade audiovisual"),
    ("18", "Contribuição patronal à previdência social paga pelo empregador doméstico"),
]

# Kinds of rural activity. 10, 11 and 12 need the property's name, location and area;
# 13, 14 and 99 are warned about them; 15 (fishing) only about the name.
TIPO_ATIVIDADES_RURAIS = [
    ("10", "Agricultura"),
    ("11", "Pecuária"),
    ("12", "Extração e exploração vegetal e animal"),
    ("13", "Exploração da apicultura, avicultura, cunicultura, suinocultura, sericicultura, piscicultura"
           " e outras culturas animais"),
    ("14", "Transformação de produtos agrícolas ou pecuários, sem alteração da composição e das características"
           " do produto in natura"),
    ("15", "Captura de pescado in natura"),
    ("99", "Outras atividades rurais"),
]

# Conditions of the exploitation of a rural property: 1 needs a share of 100%,
# 2 and 3 less than 100%.
CONDICOES_EXPLORACAO = [
    ("1", "Proprietário único ou posseiro"),
    ("2", "Condomínio"),
    ("3", "Parceria"),
]

# Kinds of asset tied to the rural activity.
TIPO_BENS_AR = [
    ("10", "Benfeitorias (construções, instalações, cercas e outras)"),
    ("11", "Culturas permanentes e essências florestais"),
    ("12", "Pastagens cultivadas e melhoramentos"),
    ("13", "Açudes, barragens, poços, canais e obras de irrigação e drenagem"),
    ("14", "Animais de trabalho"),
    ("15", "Animais de reprodução (matrizes e reprodutores)"),
    ("16", "Tratores, máquinas e implementos agrícolas"),
    ("17", "Veículos de carga e utilitários"),
    ("18", "Utensílios e ferramentas"),
    ("99", "Outros bens da atividade rural"),
]

# Kinds of street. The name is both code and description; the program stores it in
# upper case without accents, so it is written that way.
TIPO_LOGRADOUROS = [
    "AEROPORTO", "ALAMEDA", "AREA", "AVENIDA", "CAMPO", "CHACARA", "COLONIA", "CONDOMINIO",
    "CONJUNTO", "DISTRITO", "ESPLANADA", "ESTACAO", "ESTRADA", "FAVELA", "FAZENDA", "FEIRA",
    "JARDIM", "LADEIRA", "LAGO", "LAGOA", "LARGO", "LOTEAMENTO", "MORRO", "NUCLEO", "OUTROS",
    "PARQUE", "PASSARELA", "PATIO", "PRACA", "QUADRA", "RECANTO", "RESIDENCIAL", "RODOVIA",
    "RUA", "SETOR", "SITIO", "TRAVESSA", "TRECHO", "TREVO", "VALE", "VEREDA", "VIA", "VIADUTO",
    "VIELA", "VILA",
]

# Brazilian representations abroad (embassies and consular offices), as (country, city,
# kind). The rows are numbered 001, 002, ... in the order of country and city. A
# taxpayer living abroad picks the one nearest to his residence.
REPRESENTACOES = [
    ("África do Sul", "Cidade do Cabo", "Consulado-Geral"),
    ("África do Sul", "Pretória", "Embaixada"),
    ("Alemanha", "Berlim", "Embaixada"),
    ("Alemanha", "Frankfurt", "Consulado-Geral"),
    ("Alemanha", "Munique", "Consulado-Geral"),
    ("Angola", "Luanda", "Embaixada"),
    ("Argentina", "Buenos Aires", "Consulado-Geral"),
    ("Argentina", "Córdoba", "Consulado"),
    ("Argentina", "Mendoza", "Consulado"),
    ("Argentina", "Paso de los Libres", "Consulado"),
    ("Argentina", "Puerto Iguazú", "Consulado"),
    ("Austrália", "Camberra", "Embaixada"),
    ("Austrália", "Sydney", "Consulado-Geral"),
    ("Áustria", "Viena", "Embaixada"),
    ("Bélgica", "Bruxelas", "Embaixada"),
    ("Bolívia", "Cochabamba", "Consulado"),
    ("Bolívia", "La Paz", "Embaixada"),
    ("Bolívia", "Santa Cruz de la Sierra", "Consulado-Geral"),
    ("Canadá", "Montreal", "Consulado-Geral"),
    ("Canadá", "Ottawa", "Embaixada"),
    ("Canadá", "Toronto", "Consulado-Geral"),
    ("Chile", "Santiago", "Consulado-Geral"),
    ("China", "Hong Kong", "Consulado-Geral"),
    ("China", "Pequim", "Embaixada"),
    ("China", "Xangai", "Consulado-Geral"),
    ("Colômbia", "Bogotá", "Embaixada"),
    ("Coreia do Sul", "Seul", "Embaixada"),
    ("Cuba", "Havana", "Embaixada"),
    ("Dinamarca", "Copenhague", "Embaixada"),
    ("Egito", "Cairo", "Embaixada"),
    ("Equador", "Quito", "Embaixada"),
    ("Espanha", "Barcelona", "Consulado-Geral"),
    ("Espanha", "Madri", "Consulado-Geral"),
    ("Estados Unidos", "Atlanta", "Consulado-Geral"),
    ("Estados Unidos", "Boston", "Consulado-Geral"),
    ("Estados Unidos", "Chicago", "Consulado-Geral"),
    ("Estados Unidos", "Houston", "Consulado-Geral"),
    ("Estados Unidos", "Los Angeles", "Consulado-Geral"),
    ("Estados Unidos", "Miami", "Consulado-Geral"),
    ("Estados Unidos", "Nova York", "Consulado-Geral"),
    ("Estados Unidos", "São Francisco", "Consulado-Geral"),
    ("Estados Unidos", "Washington", "Embaixada"),
    ("Finlândia", "Helsinque", "Embaixada"),
    ("França", "Paris", "Consulado-Geral"),
    ("Grécia", "Atenas", "Embaixada"),
    ("Guiana", "Georgetown", "Embaixada"),
    ("Guiana Francesa", "Caiena", "Consulado-Geral"),
    ("Índia", "Mumbai", "Consulado-Geral"),
    ("Índia", "Nova Délhi", "Embaixada"),
    ("Irlanda", "Dublin", "Embaixada"),
    ("Israel", "Tel Aviv", "Embaixada"),
    ("Itália", "Milão", "Consulado-Geral"),
    ("Itália", "Roma", "Consulado-Geral"),
    ("Japão", "Nagóia", "Consulado-Geral"),
    ("Japão", "Tóquio", "Consulado-Geral"),
    ("Líbano", "Beirute", "Consulado-Geral"),
    ("México", "Cidade do México", "Embaixada"),
    ("Moçambique", "Maputo", "Embaixada"),
    ("Nigéria", "Lagos", "Consulado-Geral"),
    ("Noruega", "Oslo", "Embaixada"),
    ("Países Baixos", "Haia", "Embaixada"),
    ("Países Baixos", "Roterdã", "Consulado-Geral"),
    ("Paraguai", "Assunção", "Consulado-Geral"),
    ("Paraguai", "Ciudad del Este", "Consulado-Geral"),
    ("Paraguai", "Concepción", "Vice-Consulado"),
    ("Paraguai", "Encarnación", "Consulado"),
    ("Paraguai", "Pedro Juan Caballero", "Consulado"),
    ("Peru", "Iquitos", "Vice-Consulado"),
    ("Peru", "Lima", "Embaixada"),
    ("Polônia", "Varsóvia", "Embaixada"),
    ("Portugal", "Faro", "Consulado"),
    ("Portugal", "Lisboa", "Consulado-Geral"),
    ("Portugal", "Porto", "Consulado-Geral"),
    ("Reino Unido", "Londres", "Consulado-Geral"),
    ("Rússia", "Moscou", "Embaixada"),
    ("Suécia", "Estocolmo", "Embaixada"),
    ("Suíça", "Berna", "Embaixada"),
    ("Suíça", "Genebra", "Consulado-Geral"),
    ("Suíça", "Zurique", "Consulado-Geral"),
    ("Suriname", "Paramaribo", "Embaixada"),
    ("Turquia", "Ancara", "Embaixada"),
    ("Uruguai", "Artigas", "Consulado"),
    ("Uruguai", "Chuy", "Consulado"),
    ("Uruguai", "Montevidéu", "Consulado-Geral"),
    ("Uruguai", "Rio Branco", "Vice-Consulado"),
    ("Uruguai", "Rivera", "Consulado"),
    ("Venezuela", "Caracas", "Embaixada"),
    ("Venezuela", "Ciudad Guayana", "Consulado"),
    ("Venezuela", "Santa Elena de Uairén", "Vice-Consulado"),
]


def linhas_representacoes() -> list[tuple[str, str, str, str]]:
    ordenadas = sorted(REPRESENTACOES, key=lambda r: (chave_alfabetica(r[0]), chave_alfabetica(r[1])))
    if len(ordenadas) > 999:
        raise ErroTabela("too many representations for 3-digit codes")
    return [(f"{n:03d}", cidade, pais, tipo) for n, (pais, cidade, tipo) in enumerate(ordenadas, start=1)]


def conferir_codigos(tabela: str, linhas: list[tuple[str, ...]], largura: int) -> None:
    """Codes of a hand-written table: all of the column's width, digits or the given
    letters, no repetition, in ascending order."""
    codigos = [linha[0] for linha in linhas]
    if len(set(codigos)) != len(codigos):
        raise ErroTabela(f"{tabela}: repeated code")
    if codigos != sorted(codigos):
        raise ErroTabela(f"{tabela}: codes out of order")
    for codigo in codigos:
        if len(codigo) != largura:
            raise ErroTabela(f"{tabela}: code {codigo!r} is not {largura} characters")


def linhas_ocupacoes() -> tuple[list[tuple[str, str]], list[tuple[str, str, str]]]:
    nivel1 = [(codigo, descricao) for codigo, descricao, _ in OCUPACOES]
    nivel2 = [(codigo, filho, descricao) for codigo, _, filhos in OCUPACOES for filho, descricao in filhos]
    conferir_codigos("OcupPrincipal1", nivel1, 2)
    proprios = [filho for _, filho, _ in nivel2]
    if len(set(proprios)) != len(proprios) or proprios != sorted(proprios):
        raise ErroTabela("OcupPrincipal2: repeated or unordered code")
    for pai, filho, _ in nivel2:
        if len(filho) != 3 or not filho.isdigit() or not filho.startswith(pai):
            raise ErroTabela(f"OcupPrincipal2: {filho} does not belong to group {pai}")
    return nivel1, nivel2


# ---------------------------------------------------------------------------

def gerar(dados: Path, saida: Path) -> dict[str, int]:
    """Builds every table in memory and writes the files only when all of them are right."""
    ufs = carregar_ufs(dados)
    por_uf = carregar_municipios(dados, ufs)
    bancos = linhas_bancos(dados)
    nivel1, nivel2 = linhas_ocupacoes()

    for tabela, linhas, largura in (
        ("NaturezaOcupacao", NATUREZA_OCUPACAO, 2),
        ("Dependencias", DEPENDENCIAS, 2),
        ("TipoBens", TIPO_BENS, 2),
        ("TipoDivida", TIPO_DIVIDA, 2),
        ("TipoPagamentos", TIPO_PAGAMENTOS, 2),
        ("TipoAtividadesRurais", TIPO_ATIVIDADES_RURAIS, 2),
        ("CondicoesExploracao", CONDICOES_EXPLORACAO, 1),
        ("TipoBensAR", TIPO_BENS_AR, 2),
    ):
        conferir_codigos(tabela, linhas, largura)
    if sorted(TIPO_LOGRADOUROS) != TIPO_LOGRADOUROS or len(set(TIPO_LOGRADOUROS)) != len(TIPO_LOGRADOUROS):
        raise ErroTabela("TipoLogradouros: repeated or unordered name")

    tabelas: dict[str, tuple[list[tuple[str, ...]], frozenset[int]]] = {
        "UFs": (ufs, frozenset()),
        "NaturezaOcupacao": (NATUREZA_OCUPACAO, frozenset()),
        "Representacoes": (linhas_representacoes(), frozenset()),
        "OcupPrincipal1": (nivel1, frozenset()),
        "OcupPrincipal2": (nivel2, frozenset()),
        "Dependencias": (DEPENDENCIAS, frozenset()),
        "TipoBens": (TIPO_BENS, frozenset()),
        "TipoDivida": (TIPO_DIVIDA, frozenset()),
        "TipoPagamentos": (TIPO_PAGAMENTOS, frozenset()),
        "TipoAtividadesRurais": (TIPO_ATIVIDADES_RURAIS, frozenset()),
        "CondicoesExploracao": (CONDICOES_EXPLORACAO, frozenset()),
        "Bancos": (bancos, frozenset({1})),  # bank names are cut to their column
        "TipoBensAR": (TIPO_BENS_AR, frozenset()),
        "Paises": (linhas_paises(dados), frozenset()),
        "Municipios": (linhas_municipios(ufs, por_uf), frozenset()),
        "TipoLogradouros": ([(nome, "") for nome in TIPO_LOGRADOUROS], frozenset()),
        "Ceps": (linhas_ceps(ufs, por_uf), frozenset()),
        "BancosDebito": (linhas_bancos_debito(bancos), frozenset({1})),
    }
    assert list(tabelas) == list(LAYOUTS)
    conteudos = {tabela: montar_arquivo(tabela, linhas, cortar) for tabela, (linhas, cortar) in tabelas.items()}

    saida.mkdir(parents=True, exist_ok=True)
    for tabela, conteudo in conteudos.items():
        (saida / f"{tabela}.txt").write_bytes(conteudo)
    return {tabela: len(linhas) for tabela, (linhas, _) in tabelas.items()}


def main(argv: list[str] | None = None) -> int:
    raiz = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description="Writes the reference-table files (data/tables/*.txt).")
    parser.add_argument("--dados", type=Path, default=raiz.parent / "shared" / "data",
                        help="folder with municipios.csv, estados.csv, bancos.csv, paises-bacen.csv")
    parser.add_argument("--saida", type=Path, default=raiz / "data" / "tables",
                        help="folder to write the tables into")
    args = parser.parse_args(argv)
    try:
        contagens = gerar(args.dados, args.saida)
    except (ErroTabela, OSError, KeyError) as erro:
        print(f"gerar_tabelas: {erro}", file=sys.stderr)
        return 1
    print("Reference tables written to", args.saida)
    print("Municipalities, banks and countries come from today's public lists, less what is"
          " known not to have existed in 2006 (see data/tables/README.md).")
    for tabela in LAYOUTS:
        print(f"  {tabela + '.txt':26} {contagens[tabela]:6d} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
