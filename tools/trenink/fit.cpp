/*
 * Fits one stage's pattern weights to final margins, turns them into stored integers, and
 * separately fits straight lines. fituj_fazi maps entries to canonical ones, then runs
 * preconditioned conjugate gradients from zero weights; the training positions drive the steps,
 * the held-out ones choose which step's weights to keep. Its result, in discs, is what zapis_fazi
 * rounds into that stage's part of the weights.
 */
#include "tools/trenink/fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trenink {

using namespace motor::vzory;

namespace {

// Each entry of a stage as its canonical one.
const std::vector<std::uint32_t>& kanon_id()
{
    // Built on the first call and then just read; a static local is initialised once even when
    // several fitting threads arrive together. Indices run over the whole stage, hence the table
    // offsets.
    static const std::vector<std::uint32_t> k = [] {
        const Popis& d = popis();
        std::vector<std::uint32_t> r(std::size_t(d.na_fazi));
        for (int t = 0; t < POCET_TABULEK; ++t)
            for (int i = 0; i < d.velikost[std::size_t(t)]; ++i)
                r[std::size_t(d.posun[std::size_t(t)] + i)] = std::uint32_t(d.posun[std::size_t(t)] + kanonicky(t, i));
        return r;
    }();
    return k;
}

double skalarni(const std::vector<double>& a, const std::vector<double>& b)
{
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

} // namespace

std::vector<float> fituj_fazi(std::vector<Prvky> x, const std::vector<float>& y, std::size_t overovacich,
                              const Nastaveni_fitu& n, Prubeh_fitu* prubeh)
{
    const std::size_t m = std::min(overovacich, x.size()); // the training positions: [0, m)
    const std::size_t sloupcu = std::size_t(popis().na_fazi);
    const std::vector<std::uint32_t>& kanon = kanon_id();
    for (Prvky& pr : x)
        for (std::uint32_t& e : pr)
            e = kanon[e];

    const auto krat = [&](const std::vector<double>& w, std::size_t od, std::size_t do_, std::vector<double>& v) {
        for (std::size_t i = od; i < do_; ++i) {
            double s = 0;
            for (std::uint32_t f : x[i])
                s += w[f];
            v[i] = s;
        }
    };
    // Only the first m positions enter the gradient, while krat is also run over the held-out
    // ones, so their residuals follow w without influencing it.
    const auto transponovane = [&](const std::vector<double>& u, std::vector<double>& g) {
        std::fill(g.begin(), g.end(), 0.0);
        for (std::size_t i = 0; i < m; ++i)
            for (std::uint32_t f : x[i])
                g[f] += u[i];
    };

    // How often training positions meet each entry, used to scale its step. Entries replaced by a
    // canonical one have 0 here, so lambda has to be above 0 for the divisions by count + lambda.
    std::vector<double> pocty(sloupcu, 0.0);
    for (std::size_t i = 0; i < m; ++i)
        for (std::uint32_t f : x[i])
            pocty[f] += 1;
    const double lambda = n.hrebenovy;
    std::vector<double> w(sloupcu, 0.0), nejlepsi_w = w;

    // The residuals y - Xw over all positions, kept up to date as w moves.
    std::vector<double> rez(x.size()), ap(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        rez[i] = y[i];
    const auto ztraty = [&](double& trenink, double& overeni) {
        double s = 0, o = 0;
        for (std::size_t i = 0; i < m; ++i)
            s += rez[i] * rez[i];
        for (std::size_t i = m; i < x.size(); ++i)
            o += rez[i] * rez[i];
        trenink = m ? s / double(m) : 0;
        // Without held-out positions the training loss stands in, so the choice of the best step
        // still works.
        overeni = x.size() > m ? o / double(x.size() - m) : trenink;
    };

    // r = X^T (y - Xw) - lambda w; z = r / (count + lambda).
    std::vector<double> r(sloupcu), z(sloupcu), p(sloupcu), q(sloupcu);
    transponovane(rez, r);
    for (std::size_t f = 0; f < sloupcu; ++f)
        z[f] = r[f] / (pocty[f] + lambda);
    p = z;
    double rho = skalarni(r, z);
    double nejlepsi = std::numeric_limits<double>::infinity();
    for (int krok = 0;; ++krok) {
        double t, o;
        ztraty(t, o);
        if (prubeh) {
            prubeh->ztrata.push_back(t);
            prubeh->overeni.push_back(o);
        }
        if (o < nejlepsi) {
            nejlepsi = o;
            nejlepsi_w = w;
            if (prubeh)
                prubeh->nejlepsi_krok = krok;
        }
        // The losses are taken before this test, so a full run of kroku steps records kroku + 1 of
        // them, the first for zero weights. Without training positions rho is 0 at once and the
        // weights stay 0.
        if (krok == n.kroku || rho <= 0)
            break;
        // q = (X^T X + lambda) p
        krat(p, 0, x.size(), ap);
        transponovane(ap, q);
        for (std::size_t f = 0; f < sloupcu; ++f)
            q[f] += lambda * p[f];
        const double pq = skalarni(p, q);
        if (pq <= 0)
            break;
        const double alfa = rho / pq;
        for (std::size_t f = 0; f < sloupcu; ++f) {
            w[f] += alfa * p[f];
            r[f] -= alfa * q[f];
            z[f] = r[f] / (pocty[f] + lambda);
        }
        for (std::size_t i = 0; i < x.size(); ++i)
            rez[i] -= alfa * ap[i];
        const double rho2 = skalarni(r, z);
        const double beta = rho2 / rho;
        rho = rho2;
        for (std::size_t f = 0; f < sloupcu; ++f)
            p[f] = z[f] + beta * p[f];
    }

    // The steps moved canonical entries alone; copying their weights to the symmetric ones lets
    // callers index the result by unmapped entries.
    std::vector<float> vysledek(sloupcu);
    for (std::size_t f = 0; f < sloupcu; ++f)
        vysledek[f] = float(nejlepsi_w[kanon[f]]);
    return vysledek;
}

void zapis_fazi(Vahy_vzoru& v, int faze, const std::vector<float>& w)
{
    std::int16_t* cil = v.vahy.data() + std::size_t(faze) * std::size_t(popis().na_fazi);
    // Rounded to hundredths and held within 16 bits: 3.274 discs become 327, and 400 discs would
    // become 32767.
    for (std::size_t f = 0; f < w.size(); ++f)
        cil[f] = std::int16_t(std::clamp(std::lround(double(w[f]) * 100.0), -32767L, 32767L));
}

// The slope comes from sums about the means. For (0,0), (1,2), (2,1) both means are 1, sxx is 2
// and sxy 1, so a and b are 0.5; the squared residuals add up to 1.5, which divided by n - 2 = 1
// gives a sigma of about 1.22.
Primka proloz(const std::vector<std::pair<double, double>>& body)
{
    Primka r;
    const double n = double(body.size());
    if (body.size() < 3)
        return r;
    double sx = 0, sy = 0;
    for (const auto& [x, y] : body)
        sx += x, sy += y;
    const double mx = sx / n, my = sy / n;
    double sxx = 0, sxy = 0;
    for (const auto& [x, y] : body)
        sxx += (x - mx) * (x - mx), sxy += (x - mx) * (y - my);
    if (sxx <= 0)
        return r;
    r.a = sxy / sxx;
    r.b = my - r.a * mx;
    double ss = 0;
    for (const auto& [x, y] : body)
        ss += (y - r.a * x - r.b) * (y - r.a * x - r.b);
    r.sigma = std::sqrt(ss / (n - 2));
    r.n = body.size();
    return r;
}

} // namespace trenink
