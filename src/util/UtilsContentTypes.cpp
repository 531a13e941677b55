#include "util/Utils.h"
#include "util/detail/Texts.h"

#include <QHash>

namespace orbicard::Brisma::inline Utility {

namespace {

/// The extensions whose type is "application/x-" and the extension.
constexpr auto selfNamed =
    "001 301 906 a11 anv bmp bot c4t c90 cdr cel cgm cit cmp cmx cot csi cut dbf dbm dbx dcx dgn "
    "dib drw dwf dwg dxb dxf emf epi frm g4 gbr gcd gl2 gp4 hgl hmr hpl hrf icb ico iff igs img "
    "jpe latex lbm ltr mac mi mil nrf out pc5 pci pcl pcx pgl pic plt ppm ppt pr prn prt ps ptn "
    "ras red rgb rlc rle sam sat sdw slb sld smk sty tdf tg4 tga vda wb1 wb2 wb3 wk3 wk4 wkq wks "
    "wmf wp6 wpd wpg wq1 wr1 wri wrk ws x_b x_t xls xlw xwd";

struct ContentType {
    const char* name;
    const char* extensions;
};

constexpr ContentType contentTypes[] = {
    {"application/fractals", "fif"},
    {"application/futuresplash", "spl"},
    {"application/hta", "hta"},
    {"application/mac-binhex40", "hqx"},
    {"application/msaccess", "mdb"},
    {"application/msword", "doc dot rtf wiz"},
    {"application/octet-stream", "*"},
    {"application/pdf", "pdf"},
    {"application/pics-rules", "prf"},
    {"application/pkcs10", "p10"},
    {"application/pkcs7-mime", "p7c p7m"},
    {"application/pkcs7-signature", "p7s"},
    {"application/pkix-crl", "crl"},
    {"application/postscript", "ai"},
    {"application/rat-file", "rat"},
    {"application/sdp", "sdp"},
    {"application/smil", "smi smil"},
    {"application/streamingmedia", "ssm"},
    {"application/vnd.adobe.edn", "edn"},
    {"application/vnd.adobe.pdx", "pdx"},
    {"application/vnd.adobe.rmf", "rmf"},
    {"application/vnd.adobe.workflow", "awf"},
    {"application/vnd.adobe.xdp", "xdp"},
    {"application/vnd.adobe.xfd", "xfd"},
    {"application/vnd.adobe.xfdf", "xfdf"},
    {"application/vnd.fdf", "fdf"},
    {"application/vnd.ms-pki.certstore", "sst"},
    {"application/vnd.ms-pki.pko", "pko"},
    {"application/vnd.ms-pki.seccat", "cat"},
    {"application/vnd.ms-pki.stl", "stl"},
    {"application/vnd.ms-powerpoint", "pot ppa pps pwz"},
    {"application/vnd.ms-project", "mpd mpp mpt mpw mpx"},
    {"application/vnd.ms-wpl", "wpl"},
    {"application/vnd.rn-realmedia", "rm"},
    {"application/vnd.rn-realmedia-secure", "rms"},
    {"application/vnd.rn-realmedia-vbr", "rmvb"},
    {"application/vnd.rn-realplayer", "rnx"},
    {"application/vnd.rn-realsystem-rjs", "rjs"},
    {"application/vnd.rn-realsystem-rjt", "rjt"},
    {"application/vnd.rn-realsystem-rmj", "rmj"},
    {"application/vnd.rn-realsystem-rmx", "rmx"},
    {"application/vnd.rn-recording", "rec"},
    {"application/vnd.rn-rn_music_package", "rmp"},
    {"application/vnd.rn-rsml", "rsml"},
    {"application/vnd.visio", "vdx vsd vss vst vsw vsx vtx"},
    {"application/x-bittorrent", "torrent"},
    {"application/x-cals", "cal"},
    {"application/x-ebx", "etd"},
    {"application/x-g4", "cg4 ig4"},
    {"application/x-hpgl", "hpg"},
    {"application/x-icq", "uin"},
    {"application/x-internet-signup", "ins isp"},
    {"application/x-iphone", "iii"},
    {"application/x-javascript", "js ls mocha"},
    {"application/x-laplayer-reg", "lar"},
    {"application/x-mmxp", "mxp"},
    {"application/x-ms-wmd", "wmd"},
    {"application/x-ms-wmz", "wmz"},
    {"application/x-msdownload", "dll exe"},
    {"application/x-netcdf", "cdf"},
    {"application/x-perl", "pl"},
    {"application/x-pkcs12", "p12 pfx"},
    {"application/x-pkcs7-certificates", "p7b spc"},
    {"application/x-pkcs7-certreqresp", "p7r"},
    {"application/x-ps", "eps"},
    {"application/x-rar-compressed", "rar"},
    {"application/x-shockwave-flash", "mfp swf"},
    {"application/x-stuffit", "sit"},
    {"application/x-troff-man", "man"},
    {"application/x-vpeg005", "vpg"},
    {"application/x-ws", "ws2"},
    {"application/x-x509-ca-cert", "cer crt der"},
    {"application/zip", "zip"},
    {"audio/aiff", "aif aifc aiff"},
    {"audio/basic", "au snd"},
    {"audio/mid", "mid midi rmi"},
    {"audio/mp1", "mp1"},
    {"audio/mp2", "mp2"},
    {"audio/mp3", "mp3"},
    {"audio/mpegurl", "m3u"},
    {"audio/rn-mpeg", "mpga"},
    {"audio/scpls", "pls xpl"},
    {"audio/vnd.rn-realaudio", "ra"},
    {"audio/wav", "wav"},
    {"audio/x-la-lms", "lmsff"},
    {"audio/x-liquid-file", "la1"},
    {"audio/x-liquid-secure", "lavs"},
    {"audio/x-mei-aac", "acp"},
    {"audio/x-ms-wax", "wax"},
    {"audio/x-ms-wma", "wma"},
    {"audio/x-musicnet-download", "mnd"},
    {"audio/x-musicnet-stream", "mns"},
    {"audio/x-pn-realaudio", "ram rmm"},
    {"audio/x-pn-realaudio-plugin", "rpm"},
    {"drawing/907", "907"},
    {"drawing/x-slk", "slk"},
    {"drawing/x-top", "top"},
    {"image/fax", "fax"},
    {"image/gif", "gif"},
    {"image/jpeg", "jfif jpeg jpg"},
    {"image/pnetvue", "net"},
    {"image/png", "png"},
    {"image/tiff", "tif tiff"},
    {"image/vnd.rn-realpix", "rp"},
    {"image/vnd.wap.wbmp", "wbmp"},
    {"java/*", "class java"},
    {"message/rfc822", "eml mht mhtml nws"},
    {"text/asa", "asa"},
    {"text/asp", "asp"},
    {"text/css", "css"},
    {"text/h323", "323"},
    {"text/html", "htm html htx jsp plg stm xhtml"},
    {"text/iuls", "uls"},
    {"text/plain", "sol sor txt"},
    {"text/scriptlet", "wsc"},
    {"text/vnd.rn-realtext", "rt"},
    {"text/vnd.rn-realtext3d", "r3t"},
    {"text/vnd.wap.wml", "wml"},
    {"text/webviewhtml", "htt"},
    {"text/x-component", "htc"},
    {"text/x-ms-odc", "odc"},
    {"text/x-vcard", "vcf"},
    {"text/xml", "biz cml dcd dtd ent fo math mml mtx rdf spp svg tld tsd vml vxml wsdl xdr xml xq "
                 "xql xquery xsd xsl xslt"},
    {"video/avi", "avi"},
    {"video/mpeg", "mp2v mpv2"},
    {"video/mpeg4", "m4e mp4"},
    {"video/mpg", "mpeg mpg mpv"},
    {"video/vnd.rn-realvideo", "rv"},
    {"video/x-ivf", "IVF"},
    {"video/x-mpeg", "m1v m2v mpe mps"},
    {"video/x-mpg", "mpa"},
    {"video/x-ms-asf", "asf asx"},
    {"video/x-ms-wm", "wm"},
    {"video/x-ms-wmv", "wmv"},
    {"video/x-ms-wmx", "wmx"},
    {"video/x-ms-wvx", "wvx"},
    {"video/x-sgi-movie", "movie"},
};

QHash<QString, QString> typesByExtension()
{
    QHash<QString, QString> types;
    for (const QString& extension : QString(selfNamed).split(u' '))
        types.insert(extension, "application/x-" + extension);
    for (const auto& [name, extensions] : contentTypes) {
        for (const QString& extension : QString(extensions).split(u' '))
            types.insert(extension, name);
    }
    return types;
}

} // namespace

QString Utils::GetContentType(const QString& fileextname)
{
    static const QHash<QString, QString> types = typesByExtension();
    return types.value(required(fileextname), QStringLiteral("application/octet-stream"));
}

} // namespace orbicard::Brisma::inline Utility
