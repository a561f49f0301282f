#pragma once

// Registration of the simulated Java classes, one function per class (or small family); Install calls
// them all.
namespace sim::android {

// com.Varnel.business.DravoCore: static String getToken().
void RegisterDravoCore();
// com.Varnel.Sarvik.serverlocating.ServerLocator: static String getFullServerAddress(boolean).
void RegisterServerLocator();

}  // namespace sim::android
