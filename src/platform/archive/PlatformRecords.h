// What the publisher's platform and the mini-game bridge send. A missing member reads as empty.
#pragma once

#include <map>

#include "core/NJson.h"
#include "platform/archive/CloudArchiveResults.h"
#include "platform/net/NHttpClient.h"

#define JSON_RECORD NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

JSON_RECORD(ArchiveKeyInfo, key, version)

namespace QVR::Model {

struct User {
  int64_t last_login_time = 0, user_id = 0;
  std::string name, token;
};
JSON_RECORD(User, last_login_time, user_id, name, token)

struct Product {
  int product_id = 0, price = 0;
  std::string product_no, name;
};
JSON_RECORD(Product, product_id, product_no, price, name)

struct OrderInfo {
  int order_id = 0;
  Product product;
};
JSON_RECORD(OrderInfo, order_id, product)

struct OrderInfoIOS : OrderInfo {
  std::string pay_url;
};
JSON_RECORD(OrderInfoIOS, order_id, product, pay_url)

struct PayOrders {
  int orders_num = 0;
  std::vector<OrderInfo> orders;
};
JSON_RECORD(PayOrders, orders_num, orders)

}  // namespace QVR::Model

namespace Nimbra {

// The services' base addresses, from the settings.
struct QVRAddress {
  static std::string ServiceBaseAddress();
  static std::string UserApiBaseAddress();
  static std::string ToolsApiBaseAddress();
};

// Nothing unless the request succeeded and the body is that record.
template <class Record>
std::optional<Record> ReadBodyAs(const QVRApiResponse& response) {
  return response.IsSuccess() ? NJson::FromJson<Record>(response.BodyString()) : std::nullopt;
}

struct QVRArchiveKeyData {
  std::string key;
  int64_t version = 0;
  std::string content;
};
JSON_RECORD(QVRArchiveKeyData, key, version, content)
using QVRArchiveReq64KData = QVRArchiveKeyData;
using GetCloudArchiveDataRspData = QVRArchiveKeyData;

struct QVRArchiveReqAllKeyData {
  std::vector<ArchiveKeyInfo> keys;
  int count = 0;
};
JSON_RECORD(QVRArchiveReqAllKeyData, keys, count)

// The envelope of every archive answer.
template <class T>
struct QVRArchiveModel {
  std::string ret;
  T data{};

  friend void from_json(const nlohmann::json& json, QVRArchiveModel& model) {
    model = {json.value("ret", ""), json.value("data", T{})};
  }
};

template <class T = nlohmann::json>
struct NRsp {
  std::string ret, error;
  T result{};

  bool IsOK() const { return ret == "ok"; }

  friend void from_json(const nlohmann::json& json, NRsp& rsp) {
    rsp = {json.value("ret", ""), json.value("error", ""), json.value("result", T{})};
  }
};

struct HttpGetRspSuccessResult {
  std::string data;
  std::map<std::string, std::string> header;
  int64_t statusCode = 0;
};
JSON_RECORD(HttpGetRspSuccessResult, data, header, statusCode)
using HttpPostRspSuccessData = HttpGetRspSuccessResult;

struct HttpGetRspErrResult {
  std::string errMsg;
  int64_t errorNumber = 0;

  friend void to_json(nlohmann::json& json, const HttpGetRspErrResult& result) {
    json = {{"errMsg", result.errMsg}, {"errno", result.errorNumber}};
  }
  friend void from_json(const nlohmann::json& json, HttpGetRspErrResult& result) {
    result = {json.value("errMsg", ""), json.value("errno", int64_t{0})};
  }
};
using HttpPostRspErrData = HttpGetRspErrResult;

struct HttpGetRsp {
  bool success = false;
  HttpGetRspSuccessResult successResult;
  HttpGetRspErrResult errResult;
};
JSON_RECORD(HttpGetRsp, success, successResult, errResult)

struct HttpPostRsp {
  bool success = false;
  HttpPostRspSuccessData succesResult;
  HttpPostRspErrData errResult;
};
JSON_RECORD(HttpPostRsp, success, succesResult, errResult)

struct GetCloudArchiveDataRsp {
  bool success = false;
  std::string err;
  GetCloudArchiveDataRspData data;
};
JSON_RECORD(GetCloudArchiveDataRsp, success, err, data)

struct GetCloudArchiveKeysRsp {
  bool success = false;
  std::string err;
  std::vector<ArchiveKeyInfo> keys;
};
JSON_RECORD(GetCloudArchiveKeysRsp, success, err, keys)

}  // namespace Nimbra

#undef JSON_RECORD
